/*
 * Gives the permissive default answer to the joining question that XPortDesc::CanConnect passes to
 * its owner; a subclass can override it to restrict joins.
 */
#include "figures/XPortContainer.h"

X_IMPLEMENT_CLASS(XPortContainer, XConnObject)
X_IMPLEMENT_POOLED(XPortContainer, 10)

XPortContainer::XPortContainer(const XString& name) : XConnObject(name) {}

int XPortContainer::GetKind() const
{
    return PortContainerKind;
}

bool XPortContainer::CanConnect(XConnectConstrain* constrain, XPortDesc* port, XPortContainer* otherContainer,
                                XPortDesc* otherPort) const
{
    return true;
}
