/*
 * Carries a connection object's flag and name through clones and file records. Write and Read must
 * keep the same field order, since the records hold no field names.
 */
#include "figures/XConnObject.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "figures/XReadContext.h"

X_IMPLEMENT_CLASS(XConnObject, XObject)
X_IMPLEMENT_POOLED(XConnObject, 10)

XConnObject::XConnObject(const XString& name) : flag(0), name(name) {}

XConnObject* XConnObject::Clone() const
{
    auto* copy = new XConnObject(name);
    copy->flag = flag;
    return copy;
}

void XConnObject::Write(XDataOutputStream& out) const
{
    out.WriteInt32(GetId());
    out.WriteByte(flag);
    out.WriteString(name);
}

bool XConnObject::Read(XDataInputStream& in, XReadContext& context)
{
    int32_t storedId = 0;
    in.ReadInt32(storedId);
    in.ReadByte(flag);
    XLegacyText::ReadText(in, name);
    // One check covers the three reads above, and it comes before MapId so that a damaged record
    // enters no id.
    if (in.HasFailed()) {
        return false;
    }
    context.MapId(storedId, this);
    return true;
}

int XConnObject::GetKind() const
{
    return PlainKind;
}
