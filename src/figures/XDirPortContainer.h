// A port container of directed ports: joins a source to a destination only, both directed, of directed
// containers, neither already taken.
#pragma once

#include "figures/XPortContainer.h"

class XDirPortContainer : public XPortContainer
{
    X_DECLARE_CLASS(XDirPortContainer)
    X_DECLARE_POOLED(XDirPortContainer)

public:
    explicit XDirPortContainer(const XString& name = XString());

    int GetKind() const override;
    // Both ports directed with different directions, the other container directed, neither port connected.
    bool CanConnect(XConnectConstrain* constrain, XPortDesc* port, XPortContainer* otherContainer,
                    XPortDesc* otherPort) const override;
};
