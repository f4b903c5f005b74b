/*
 * Holds a list of referenced children and derives its box from them. SetRect, Move, AddChild and
 * AdoptChildren change the children or their parent and then call OnChildChanged, which refits the
 * box and passes the change up through the enclosing groups. RestoreGeometry instead writes the
 * saved box back after the children are restored. The list order matters throughout: it is the
 * drawing order, the record order and the order that pairs children with their saved states.
 */
#include "figures/kinds/XGroupFig.h"

#include <utility>
#include <vector>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupGeomState.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XGroupFig, XFig)
X_IMPLEMENT_POOLED(XGroupFig, 10)

namespace {

// The smallest child entry: a lone type id for an empty entry.
constexpr int64_t minChildEntryBytes = 4;

// Where `v` lands when the span starting at `from0` with length `len0` becomes the one at `from` with `len`.
double Scaled(double v, double from0, double len0, double from, double len)
{
    // For example 30 in a span from 10 of length 40 lands at 20 * 80 / 40 + 100 = 140 in a span
    // from 100 of length 80. An old span without length puts every value at `from`.
    return len0 > 0 ? (v - from0) * len / len0 + from : from;
}

}  // namespace

XGroupFig::XGroupFig() : XFig(0, 0, 0, 0), ungroupable(true)
{
    type = groupType;
    name = XFigFactory::Instance().GetTypeName(groupType);
    tooltip = name;
}

XGroupFig::XGroupFig(const XGroupFig& other) : XFig(other), ungroupable(other.ungroupable)
{
    // The base copy already brought the box over, so the clones are appended directly, without
    // AddChild and its refit for each one.
    for (const XFig* child : other.children) {
        XFig* copy = child->Clone();
        copy->IncRef();
        copy->SetParent(this);
        children.Append(copy);
    }
}

XGroupFig::~XGroupFig()
{
    for (XFig* child : children) {
        // A later group may have taken the child since (group, undo, group again); its parent stays.
        if (child->GetParent() == this) {
            child->SetParent(nullptr);
        }
        child->Release();
    }
}

void XGroupFig::Draw(XPainter& painter)
{
    if (!painter.IsNoBackground()) {
        ApplyTransform(painter);
        painter.SetFill(XFill());
        painter.SetPen(XPen(XColour(128, 128, 128), 1.0, XPen::DashDot));
        painter.DrawRectangle(x, y, w, h);
    }
    for (XFig* child : children) {
        child->Draw(painter);
    }
    // The children left their own transforms on the painter.
    ApplyTransform(painter);
    DrawText(painter);
}

void XGroupFig::SetRect(double nx, double ny, double nw, double nh)
{
    // The old box is kept in locals because a child that reports its change makes OnChildChanged
    // rewrite x, y, w and h while the loop still needs the old values.
    const double x0 = x;
    const double y0 = y;
    const double w0 = w;
    const double h0 = h;
    cx = Scaled(cx, x0, w0, nx, nw);
    cy = Scaled(cy, y0, h0, ny, nh);
    for (XFig* child : children) {
        if (child->IsLocked()) {
            // A group growing from 100 to 150 wide shifts a locked child by 50 instead of
            // stretching it.
            child->Move(nw - w0, nh - h0);
        } else if (child->IsPointBased()) {
            // A connector lets go of a port whose end point is moved; its path is scaled instead, and the
            // attached ends are put back below.
            XFig* shaped = child->IsKindOf(XEdgeFig::ClassInfo()) ? static_cast<XEdgeFig*>(child)->GetPath() : child;
            // The points are read once before any is moved, so each target is scaled from its old
            // position even if moving one point disturbs others.
            const XArray<XPoint> points = shaped->GetPoints();
            for (int i = 0; i < points.Count(); ++i) {
                const XPoint& p = points[i];
                shaped->MovePoint(i, Scaled(p.x, x0, w0, nx, nw), Scaled(p.y, y0, h0, ny, nh));
            }
        } else {
            // With the group going from width 100 to 200 at x = 0, a child at 20 with width 30
            // goes to 40 with width 60. A group without width or height has no ratio to apply, so
            // the child takes its minimum size in that direction.
            const XRect r = child->GetRect();
            const XPoint minSize = child->GetMinSize();
            child->SetRect(Scaled(r.x, x0, w0, nx, nw), Scaled(r.y, y0, h0, ny, nh),
                           w0 > 0 ? r.width * nw / w0 : minSize.x, h0 > 0 ? r.height * nh / h0 : minSize.y);
        }
    }
    // Scaling moved every connector end; those attached go back onto their ports, which have moved with their
    // shapes only now.
    for (XFig* child : children) {
        if (child->IsKindOf(XEdgeFig::ClassInfo())) {
            static_cast<XEdgeFig*>(child)->UpdateEnds();
        }
    }
    // The final box is the union of the children, which can differ from the requested one, for
    // instance when a locked child did not scale.
    OnChildChanged();
}

void XGroupFig::Move(double dx, double dy)
{
    XFig::Move(dx, dy);
    for (XFig* child : children) {
        child->Move(dx, dy);
    }
    OnChildChanged();
}

XPoint XGroupFig::GetMinSize() const
{
    return XPoint(4.0, 4.0);
}

void XGroupFig::OnChildChanged()
{
    XRect box(0, 0, 0, 0);
    // The first child's box is taken as it is, so the (0, 0, 0, 0) placeholder never enters the
    // union and cannot pull the box toward the origin. The centre cx, cy is left alone here.
    bool first = true;
    for (const XFig* child : children) {
        const XRect r = child->GetRect();
        if (first) {
            box = r;
            first = false;
        } else {
            box.Union(r);
        }
    }
    x = box.x;
    y = box.y;
    w = box.width;
    h = box.height;
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

XFig* XGroupFig::Clone() const
{
    return new XGroupFig(*this);
}

void XGroupFig::Write(XDataOutputStream& out) const
{
    // Read takes the fields in this same order, so the two must change together.
    XFig::Write(out);
    out.WriteBool(ungroupable);
    out.WriteInt32(children.Count());
    const XFigFactory& factory = XFigFactory::Instance();
    for (const XFig* child : children) {
        factory.WriteFig(out, child);
    }
}

bool XGroupFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    int32_t count = 0;
    in.ReadBool(ungroupable).ReadInt32(count);
    if (in.HasFailed()) {
        return false;
    }
    // The product is formed in 64 bits: a count of 2^30 needs 2^32 bytes, which would overflow 32
    // bits. Checking it first keeps a false count from starting the loop.
    if (count < 0 || !in.RequireBytes(int64_t(count) * minChildEntryBytes)) {
        return in.Reject();
    }
    if (!context.EnterNesting()) {
        return in.Reject();
    }
    const XFigFactory& factory = XFigFactory::Instance();
    bool read = true;
    // A failed child ends the loop through `read` rather than a return, so that LeaveNesting still
    // balances EnterNesting.
    for (int32_t i = 0; i < count && read; ++i) {
        XFig* child = nullptr;
        read = factory.ReadFig(in, context, child);
        // This runs even when the child failed to read, so a figure handed back then belongs to
        // the group and is released with it; a null entry is ignored.
        AddChild(child);
    }
    context.LeaveNesting();
    return read;
}

XGeomState* XGroupFig::SaveGeometry() const
{
    auto* state = new XGroupGeomState(x, y, w, h, cx, cy, transform);
    for (const XFig* child : children) {
        // One state is added per child, even a null one, while the ports of all shapes go into a
        // single flat list. RestoreGeometry relies on this exact order.
        state->AddChildState(child->SaveGeometry());
        if (child->IsKindOf(XNodeFig::ClassInfo())) {
            for (const XPortFig* port : static_cast<const XNodeFig*>(child)->GetPorts()) {
                state->AddPortState(port->SaveGeometry());
            }
        }
    }
    return state;
}

void XGroupFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    // A state of another class, or one saved with a different number of children, cannot be paired
    // with them, so only the group's own geometry is restored.
    if (!state->IsKindOf(XGroupGeomState::ClassInfo())
        || int(static_cast<const XGroupGeomState*>(state)->GetChildStates().size()) != children.Count()) {
        XFig::RestoreGeometry(state);
        return;
    }
    const std::vector<XGeomState*>& childStates = static_cast<const XGroupGeomState*>(state)->GetChildStates();
    const std::vector<XGeomState*>& portStates = static_cast<const XGroupGeomState*>(state)->GetPortStates();
    size_t i = 0;
    size_t port = 0;
    // Connectors last: a shape put back moves the connectors attached to it, and only their own saved states
    // give their routes back exactly.
    std::vector<std::pair<XFig*, const XGeomState*>> edges;
    for (XFig* child : children) {
        // The index advances for connectors too, or the following children would get the wrong
        // states.
        const XGeomState* childState = childStates[i++];
        if (child->IsKindOf(XEdgeFig::ClassInfo())) {
            edges.emplace_back(child, childState);
            continue;
        }
        child->RestoreGeometry(childState);
        if (!child->IsKindOf(XNodeFig::ClassInfo())) {
            continue;
        }
        for (XPortFig* held : static_cast<XNodeFig*>(child)->GetPorts()) {
            // `port` runs on across all shapes, as the states were saved; the check stops at the
            // end of the list if the shapes have more ports now.
            if (port < portStates.size()) {
                held->RestoreGeometry(portStates[port++]);
            }
        }
    }
    for (const auto& [edge, edgeState] : edges) {
        edge->RestoreGeometry(edgeState);
    }
    // Written after the children, because their restoring may have refitted this group through
    // OnChildChanged. No refit follows, so the saved box stands exactly; only the enclosing group
    // is told.
    x = state->x;
    y = state->y;
    w = state->w;
    h = state->h;
    cx = state->cx;
    cy = state->cy;
    transform = state->transform;
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XGroupFig::OnMouseEnter(XMouseEvent& event)
{
    for (XFig* child : children) {
        child->OnMouseEnter(event);
    }
}

void XGroupFig::OnMouseLeave(XMouseEvent& event)
{
    for (XFig* child : children) {
        child->OnMouseLeave(event);
    }
}

void XGroupFig::AddChild(XFig* fig)
{
    if (fig == nullptr || children.Contains(fig)) {
        return;
    }
    children.Append(fig);
    // Only the parent pointer moves: a group that held the figure before keeps its list entry and
    // reference, which is why the destructor compares parents before clearing one.
    fig->SetParent(this);
    OnChildChanged();
    fig->IncRef();
}

XFig* XGroupFig::ChildAt(const XPoint& p) const
{
    // Draw paints from head to tail, so searching from the tail finds the topmost child first.
    for (auto* node = children.GetTail(); node != nullptr; node = node->prev) {
        XFig* child = node->item;
        if (!child->HitTest(p.x, p.y)) {
            continue;
        }
        if (child->IsKindOf(XGroupFig::ClassInfo())) {
            // When a nested group is hit but none of its children is, that group itself is the
            // answer; children below it are not tried.
            XFig* inner = static_cast<XGroupFig*>(child)->ChildAt(p);
            return inner != nullptr ? inner : child;
        }
        return child;
    }
    return nullptr;
}

void XGroupFig::AdoptChildren()
{
    for (XFig* child : children) {
        // No reference is taken, since the list still holds the one from when the child was added.
        child->SetParent(this);
    }
    OnChildChanged();
}
