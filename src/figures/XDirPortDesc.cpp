/*
 * Adds a direction to a port descriptor: it is stored after the base record and decides whether
 * existing links make the port count as connected.
 */
#include "figures/XDirPortDesc.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XDirLink.h"

X_IMPLEMENT_CLASS(XDirPortDesc, XPortDesc)
X_IMPLEMENT_POOLED(XDirPortDesc, 10)

XDirPortDesc::XDirPortDesc(const XString& name, XPortContainer* owner, int direction)
    : XPortDesc(name, owner), direction(direction)
{
}

int XDirPortDesc::GetKind() const
{
    return DirPortDescKind;
}

void XDirPortDesc::Write(XDataOutputStream& out) const
{
    XPortDesc::Write(out);
    out.WriteInt32(direction);
}

bool XDirPortDesc::Read(XDataInputStream& in, XReadContext& context)
{
    // The base fields come first, as Write puts them out; if they fail, the direction keeps its
    // value.
    if (!XPortDesc::Read(in, context)) {
        return false;
    }
    in.ReadInt32(direction);
    return !in.HasFailed();
}

XLink* XDirPortDesc::CreateLink(XPortDesc* other)
{
    return new XDirLink();
}

bool XDirPortDesc::IsConnected() const
{
    // With direction 1 the base is not even asked.
    return direction != sourceDirection && XPortDesc::IsConnected();
}
