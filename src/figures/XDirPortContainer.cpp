/*
 * Narrows the port container's rule to directed ports: null and class checks come first, because
 * the casts depend on them, and the ports' state is compared last.
 */
#include "figures/XDirPortContainer.h"

#include "figures/XDirPortDesc.h"

X_IMPLEMENT_CLASS(XDirPortContainer, XPortContainer)
X_IMPLEMENT_POOLED(XDirPortContainer, 10)

XDirPortContainer::XDirPortContainer(const XString& name) : XPortContainer(name) {}

int XDirPortContainer::GetKind() const
{
    return DirPortContainerKind;
}

bool XDirPortContainer::CanConnect(XConnectConstrain* constrain, XPortDesc* port, XPortContainer* otherContainer,
                                   XPortDesc* otherPort) const
{
    if (port == nullptr || otherPort == nullptr || otherContainer == nullptr
        || !port->IsKindOf(XDirPortDesc::ClassInfo()) || !otherPort->IsKindOf(XDirPortDesc::ClassInfo())
        || !otherContainer->IsKindOf(XDirPortContainer::ClassInfo())) {
        return false;
    }
    const auto* a = static_cast<const XDirPortDesc*>(port);
    const auto* b = static_cast<const XDirPortDesc*>(otherPort);
    // IsConnected is false for a source port however many links it has, so only the other port
    // must be free. Directions 1 and 0 may join, 1 and 1 may not.
    return !a->IsConnected() && !b->IsConnected() && a->GetDirection() != b->GetDirection();
}
