/*
 * Decides whether two connection objects may be joined, and joins them. Connect first asks
 * CanConnect, which checks the classes, then both ports, then the listeners; after that it takes
 * or creates the link, initialises it with both ports and announces it through NotifyConnected.
 */
#include "figures/XConnectConstrain.h"

#include "figures/XConnectionListener.h"
#include "figures/XLink.h"
#include "figures/XPortDesc.h"

X_IMPLEMENT_CLASS(XConnectConstrain, XObject)
X_IMPLEMENT_POOLED(XConnectConstrain, 10)

XConnectConstrain::~XConnectConstrain() = default;

bool XConnectConstrain::CanConnect(XConnObject* from, XConnObject* to)
{
    if (from == nullptr || to == nullptr || !from->IsKindOf(XPortDesc::ClassInfo())
        || !to->IsKindOf(XPortDesc::ClassInfo())) {
        return false;
    }
    auto* a = static_cast<XPortDesc*>(from);
    auto* b = static_cast<XPortDesc*>(to);
    if (!a->CanConnect(this, b) || !b->CanConnect(this, a)) {
        return false;
    }
    for (XConnectionListener* listener : listeners) {
        if (!listener->AcceptsLink(this, a, b)) {
            return false;
        }
    }
    return true;
}

XLink* XConnectConstrain::Connect(XConnObject* from, XConnObject* to, XLink* link)
{
    if (!CanConnect(from, to)) {
        return nullptr;
    }
    // These casts rely on CanConnect having ruled out null and other classes, so an override must
    // keep those checks.
    auto* a = static_cast<XPortDesc*>(from);
    auto* b = static_cast<XPortDesc*>(to);
    if (link == nullptr) {
        link = a->CreateLink(b);
    }
    // Taken before Init and the listeners see the link, so that one that takes and drops a
    // reference cannot delete it before it is returned.
    link->IncRef();
    link->Init(this, a, b);
    NotifyConnected(link);
    return link;
}

void XConnectConstrain::NotifyConnected(XConnObject* link)
{
    // Walks a copy because listeners may change the list while being told; one removed meanwhile
    // is skipped, and one added meanwhile is not told.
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
