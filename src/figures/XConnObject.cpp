#include "figures/XConnObject.h"

#include "core/XDataInputStream.h"

X_IMPLEMENT_CLASS(XConnObject, XObject)

XConnObject* XConnObject::Clone() const
{
    return new XConnObject(*this);
}

void XConnObject::Write(XDataOutputStream& out) const {}

bool XConnObject::Read(XDataInputStream& in, XReadContext& context)
{
    return in.Reject();
}

int XConnObject::GetKind() const
{
    return noKind;
}
