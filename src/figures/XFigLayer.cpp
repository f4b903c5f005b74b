/*
 * Holds figures in a list whose order is the z-order, with a pointer set beside it that answers
 * quickly whether a figure is already held. The two must change together, and the layer has one
 * reference on each figure in them. Painting walks the list from head to tail and hit testing from
 * tail to head. The layer also listens to its constraint: AcceptsLink is asked about the ports,
 * and OnConnected adds the connector of a new link.
 */
#include "figures/XFigLayer.h"

#include <climits>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XConnectConstrain.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XLink.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XFigLayer, XLayer)
X_IMPLEMENT_POOLED(XFigLayer, 3)

namespace {

// The smallest figure entry: a lone type id for an empty entry.
constexpr int64_t minFigEntryBytes = 4;

int& LayerCounter()
{
    static int counter = 1;
    return counter;
}

XString NextLayerName()
{
    static const XString baseName(XTextTable::Core("layer.def.name"));
    XString layerName;
    int& counter = LayerCounter();
    // The name takes the number before it advances: at 4 the name ends in 4 and the counter moves
    // to 5.
    layerName.Format("%s%d", baseName.CStr(), counter);
    // A counter restored from a document may stand at the largest value; it starts over rather than overflow.
    counter = counter < INT_MAX ? counter + 1 : 1;
    return layerName;
}

}  // namespace

XFigLayer::XFigLayer(XConnectConstrain* constrain) : XLayer(NextLayerName(), FigType), constrain(constrain)
{
    if (constrain != nullptr) {
        constrain->AddListener(this);
    }
}

XFigLayer::~XFigLayer()
{
    if (constrain != nullptr) {
        // The layer unregisters while the constraint still exists, then deletes it, before the
        // figures are released.
        constrain->RemoveListener(this);
        delete constrain;
    }
    for (XFig* fig : figs) {
        fig->Release();
    }
}

void XFigLayer::DoPaint(XPainter& painter)
{
    for (XFig* fig : figs) {
        fig->Draw(painter);
    }
}

void XFigLayer::AddFig(XFig* fig)
{
    // The insertion doubles as the duplicate test; stopping here also avoids taking a second
    // reference.
    if (!heldFigs.Insert(fig)) {
        return;
    }
    fig->IncRef();
    figs.Append(fig);
}

void XFigLayer::RemoveFig(XFig* fig)
{
    if (heldFigs.Remove(fig)) {
        figs.Remove(fig);
        // The figure has left both containers by now, but the layer's reference is kept until the
        // listeners have been told.
        NotifyRemoved(fig);
        fig->DecRef();
    }
}

void XFigLayer::RemoveAllFigs()
{
    // Works from a copy so that the layer is already empty when listeners are told, and a listener
    // that changes the layer does not disturb this loop.
    const XList<XFig*> removed(figs);
    figs.Clear();
    heldFigs.Clear();
    for (XFig* fig : removed) {
        NotifyRemoved(fig);
        fig->DecRef();
    }
}

XFig* XFigLayer::FigAt(const XPoint& p) const
{
    // The last figure is painted on top, so the search starts at the tail.
    for (auto* node = figs.GetTail(); node != nullptr; node = node->prev) {
        XFig* fig = node->item;
        if (fig->IsDragHidden() || !fig->HitTest(p.x, p.y)) {
            continue;
        }
        if (fig->IsKindOf(XGroupFig::ClassInfo())) {
            XFig* child = static_cast<XGroupFig*>(fig)->ChildAt(p);
            return child != nullptr ? child : fig;
        }
        return fig;
    }
    return nullptr;
}

const XList<XFig*>& XFigLayer::GetFigs() const
{
    return figs;
}

XFig* XFigLayer::FindFigByConnObject(const XConnObject* object) const
{
    if (object == nullptr) {
        return nullptr;
    }
    for (XFig* fig : figs) {
        if (fig->GetConnObject() == object) {
            return fig;
        }
    }
    return nullptr;
}

int XFigLayer::IndexOf(const XFig* fig) const
{
    int index = 0;
    for (XFig* held : figs) {
        if (held == fig) {
            return index;
        }
        ++index;
    }
    return -1;
}

void XFigLayer::InsertAt(int index, XFig* fig)
{
    if (!heldFigs.Insert(fig)) {
        return;
    }
    fig->IncRef();
    auto* before = figs.GetHead();
    // With figures A, B, C and index 2, before stops at C and the new figure lands between B and
    // C. Past the end it becomes null, which puts the figure on top.
    for (int i = 0; i < index && before != nullptr; ++i) {
        before = before->next;
    }
    figs.InsertBefore(before, fig);
}

bool XFigLayer::SetFigOrder(const std::vector<XFig*>& order)
{
    if (int(order.size()) != figs.Count()) {
        return false;
    }
    XPointerSet seen;
    for (const XFig* fig : order) {
        // Equal counts, held figures only and no repeats together prove that the order is a
        // permutation. For a layer of A and B, the order A, A passes the count but fails here.
        if (!heldFigs.Contains(fig) || !seen.Insert(fig)) {
            return false;
        }
    }
    // Nothing changes until the whole order has passed. The same figures stay held, so references
    // and heldFigs need no update.
    figs.Clear();
    for (XFig* fig : order) {
        figs.Append(fig);
    }
    return true;
}

void XFigLayer::Write(XDataOutputStream& out) const
{
    XLayer::Write(out);
    out.WriteInt32(GetLayerCounter());
    out.WriteInt32(figs.Count());
    const XFigFactory& factory = XFigFactory::Instance();
    for (const XFig* fig : figs) {
        factory.WriteFig(out, fig);
    }
}

bool XFigLayer::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XLayer::Read(in, context)) {
        return false;
    }
    int32_t counter = 0;
    int32_t count = 0;
    in.ReadInt32(counter).ReadInt32(count);
    if (in.HasFailed()) {
        return false;
    }
    // The product is taken in 64 bits so that a huge count cannot overflow. A count of 1000 needs
    // at least 4000 bytes left, which refuses a false count before the loop starts.
    if (counter < 1 || count < 0 || !in.RequireBytes(int64_t(count) * minFigEntryBytes)) {
        return in.Reject();
    }
    SetLayerCounter(counter);
    const XFigFactory& factory = XFigFactory::Instance();
    for (int32_t i = 0; i < count; ++i) {
        XFig* fig = nullptr;
        if (!factory.ReadFig(in, context, fig)) {
            return false;
        }
        // An empty entry arrives as null and is ignored; a new figure gets its first reference
        // here.
        AddFig(fig);
    }
    return true;
}

bool XFigLayer::AcceptsLink(XConnectConstrain* constrain, XPortDesc* from, XPortDesc* to)
{
    return HoldsPort(from) && HoldsPort(to);
}

void XFigLayer::OnConnected(XConnectConstrain* constrain, XConnObject* link)
{
    if (link == nullptr || !link->IsKindOf(XLink::ClassInfo())) {
        return;
    }
    XEdgeFig* edge = static_cast<XLink*>(link)->CreateEdgeFig(this);
    if (edge == nullptr) {
        return;
    }
    AddFig(edge);
    // The ends are updated once the connector is in the layer.
    edge->UpdateEnds();
}

bool XFigLayer::HoldsPort(const XPortDesc* port) const
{
    // Goes from the port to its owner, then to the figure carrying that owner, and finally asks
    // that figure for the port; the cast is valid only after the class test.
    const XFig* fig = port != nullptr ? FindFigByConnObject(port->GetOwner()) : nullptr;
    return fig != nullptr && fig->IsKindOf(XNodeFig::ClassInfo())
           && static_cast<const XNodeFig*>(fig)->FindPort(port) != nullptr;
}

int XFigLayer::GetLayerCounter()
{
    return LayerCounter();
}

void XFigLayer::SetLayerCounter(int value)
{
    LayerCounter() = value;
}
