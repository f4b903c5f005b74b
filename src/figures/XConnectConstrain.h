// The connection rule of a figure layer: joins ports into links and tells its listeners (the layer that owns it
// among them) about every new link.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XObject.h"

class XConnectionListener;
class XConnObject;
class XLink;

class XConnectConstrain : public XObject
{
    X_DECLARE_CLASS(XConnectConstrain)
    X_DECLARE_POOLED(XConnectConstrain)

public:
    XConnectConstrain() = default;
    XConnectConstrain(const XConnectConstrain&) = delete;
    XConnectConstrain& operator=(const XConnectConstrain&) = delete;
    ~XConnectConstrain() override;

    // True when both objects are port descriptors, each accepts the other, and no listener refuses the pair.
    virtual bool CanConnect(XConnObject* from, XConnObject* to);
    // Joins `from` to `to` through `link` (or, when it is null, a new link made by `from`) and tells the
    // listeners. Null, and nothing changes, when CanConnect refuses. The link comes back with one reference
    // held for the caller, who releases it.
    virtual XLink* Connect(XConnObject* from, XConnObject* to, XLink* link);
    // Tells every listener registered at the time of the call, in registration order; a listener may remove
    // itself or others while being told.
    virtual void NotifyConnected(XConnObject* link);

    // No duplicates; null ignored.
    void AddListener(XConnectionListener* listener);
    void RemoveListener(XConnectionListener* listener);
    const XList<XConnectionListener*>& GetListeners() const { return listeners; }

private:
    XList<XConnectionListener*> listeners;  // not owned; each listener removes itself before it dies
};
