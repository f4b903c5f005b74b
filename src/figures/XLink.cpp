/*
 * Joins two ports into a link and builds the connector figure that shows it. Init sets both ends
 * at once after each port has accepted the other, while Read registers callbacks that fill the
 * ends when the context resolves the stored ids. CreateEdgeFig needs both ends set and a layer
 * that already holds their shapes. Ends change only through Hold, which keeps the reference counts
 * right.
 */
#include "figures/XLink.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigFactory.h"
#include "figures/XLayer.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XLineEdgeFig.h"
#include "figures/kinds/XNodeFig.h"

X_IMPLEMENT_CLASS(XLink, XConnObject)
X_IMPLEMENT_POOLED(XLink, 10)

XLink::XLink(const XString& name) : XConnObject(name), from(nullptr), to(nullptr) {}

XLink::~XLink()
{
    Hold(from, nullptr);
    Hold(to, nullptr);
}

int XLink::GetKind() const
{
    return LinkKind;
}

void XLink::Write(XDataOutputStream& out) const
{
    XConnObject::Write(out);
    out.WriteInt32(from != nullptr ? from->GetId() : 0);
    out.WriteInt32(to != nullptr ? to->GetId() : 0);
}

bool XLink::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XConnObject::Read(in, context)) {
        return false;
    }
    int32_t fromId = 0;
    int32_t toId = 0;
    in.ReadInt32(fromId).ReadInt32(toId);
    if (in.HasFailed()) {
        return false;
    }
    // The present ends are let go only after both ids have been read, so a failure above leaves
    // them as they were.
    Hold(from, nullptr);
    Hold(to, nullptr);
    // The callback captures this, so the link must stay alive until the context has resolved its
    // references. The cast relies on the target being of the class named in the registration.
    context.AddReference(XReadContext::LinkFromRef, fromId, XPortDesc::ClassInfo(),
                         [this](XObject* target) { Hold(from, static_cast<XPortDesc*>(target)); });
    context.AddReference(XReadContext::LinkToRef, toId, XPortDesc::ClassInfo(),
                         [this](XObject* target) { Hold(to, static_cast<XPortDesc*>(target)); });
    return true;
}

bool XLink::Init(XConnectConstrain* constrain, XPortDesc* start, XPortDesc* end)
{
    if (start == nullptr || end == nullptr || !start->CanConnect(constrain, end)
        || !end->CanConnect(constrain, start)) {
        return false;
    }
    Hold(from, start);
    Hold(to, end);
    start->SetConnected(true);
    end->SetConnected(true);
    return true;
}

XEdgeFig* XLink::CreateEdgeFig(XLayer* layer)
{
    if (layer == nullptr || from == nullptr || to == nullptr) {
        return nullptr;
    }
    XFig* held = layer->FindFigByConnObject(this);
    if (held != nullptr && held->IsKindOf(XEdgeFig::ClassInfo())) {
        return static_cast<XEdgeFig*>(held);
    }
    // Only shapes the layer holds: a connector attached to a shape of no layer would outlive nothing it needs.
    auto nodeOf = [layer](const XPortDesc* port) -> XNodeFig* {
        XFig* fig = layer->FindFigByConnObject(port->GetOwner());
        return fig != nullptr && fig->IsKindOf(XNodeFig::ClassInfo()) ? static_cast<XNodeFig*>(fig) : nullptr;
    };
    XNodeFig* startNode = nodeOf(from);
    XNodeFig* endNode = nodeOf(to);
    // Both port figures are found before a connector is made, so that giving up here leaves no
    // unused figure behind.
    XPortFig* startPort = startNode != nullptr ? startNode->FindPort(from) : nullptr;
    XPortFig* endPort = endNode != nullptr ? endNode->FindPort(to) : nullptr;
    if (startPort == nullptr || endPort == nullptr) {
        return nullptr;
    }
    XEdgeFig* edge = CreateFig();
    if (edge == nullptr) {
        return nullptr;
    }
    edge->SetStartPort(startPort);
    edge->SetEndPort(endPort);
    edge->SetStartFig(startNode);
    edge->SetEndFig(endNode);
    edge->SetConnObject(this);
    return edge;
}

XEdgeFig* XLink::CreateFig()
{
    XFig* fig = XFigFactory::Instance().CreateFig(XLineEdgeFig::lineEdgeType, 0, 0, 0, 0, true);
    // The cast rests on the factory making an XEdgeFig for this type id; a null result passes
    // through it unchanged.
    return static_cast<XEdgeFig*>(fig);
}

void XLink::Hold(XPortDesc*& end, XPortDesc* port)
{
    // The order matters when port is the one already held: with a single reference the count goes
    // 1, 2, 1, whereas releasing first would take it to 0 while the port is still wanted.
    if (port != nullptr) {
        port->IncRef();
    }
    XPortDesc* old = end;
    end = port;
    if (old != nullptr) {
        old->Release();
    }
}
