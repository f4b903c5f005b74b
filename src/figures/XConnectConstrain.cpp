#include "figures/XConnectConstrain.h"

#include "figures/XConnectionListener.h"

X_IMPLEMENT_CLASS(XConnectConstrain, XObject)
X_IMPLEMENT_POOLED(XConnectConstrain, 10)

XConnectConstrain::~XConnectConstrain() = default;

void XConnectConstrain::NotifyConnected(XConnObject* link)
{
    const XList<XConnectionListener*> told = listeners;
    for (XConnectionListener* listener : told) {
        if (listeners.Contains(listener)) {
            listener->OnConnected(this, link);
        }
    }
}

void XConnectConstrain::AddListener(XConnectionListener* listener)
{
    if (listener != nullptr && !listeners.Contains(listener)) {
        listeners.Append(listener);
    }
}

void XConnectConstrain::RemoveListener(XConnectionListener* listener)
{
    listeners.Remove(listener);
}
