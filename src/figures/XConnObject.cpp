#include "figures/XConnObject.h"

X_IMPLEMENT_CLASS(XConnObject, XObject)

XConnObject* XConnObject::Clone() const
{
    return new XConnObject(*this);
}
