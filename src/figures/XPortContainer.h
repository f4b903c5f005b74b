// The connection object of a connectable figure: its port descriptors name it as their owner, and it decides
// which of its ports may be joined to which. The plain container lets any two ports be joined.
#pragma once

#include "figures/XConnObject.h"

class XConnectConstrain;
class XPortDesc;

class XPortContainer : public XConnObject
{
    X_DECLARE_CLASS(XPortContainer)
    X_DECLARE_POOLED(XPortContainer)

public:
    explicit XPortContainer(const XString& name = XString());

    int GetKind() const override;
    // Whether `port` (one of this container's) may be joined to `otherPort` of `otherContainer` (either of
    // which may be null).
    virtual bool CanConnect(XConnectConstrain* constrain, XPortDesc* port, XPortContainer* otherContainer,
                            XPortDesc* otherPort) const;
};
