/*
 * Keeps a shape, its ports and its attached connectors in step. Each geometry change runs in the
 * same order: the base class changes the shape, the ports are brought along, and the connectors
 * are notified last, because they may read the port positions while updating. Ports are figures of
 * their own that share the shape's parent, transform and rotation centre, so a change to one of
 * these has to be repeated on each port. The shape holds references on its ports, but only plain
 * pointers to its connectors, which it tells to let go when it is destroyed.
 */
#include "figures/kinds/XNodeFig.h"

#include <algorithm>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigFactory.h"
#include "figures/XMouseEvent.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/kinds/XNodeEdge.h"
#include "figures/kinds/XPortFig.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XNodeFig, XFig)

namespace {

// The smallest port entry: a lone type id for an empty entry.
constexpr int64_t minPortEntryBytes = 4;

}  // namespace

XNodeFig::XNodeFig(double x, double y, double w, double h)
    : XFig(x, y, w, h, nullptr), storedFlag(1), hovered(false), showPorts(true), hoverPort(nullptr)
{
    type = nodeType;
}

XNodeFig::XNodeFig(const XNodeFig& other)
    : XFig(other), storedFlag(other.storedFlag), hovered(false), showPorts(other.showPorts), hoverPort(nullptr)
{
    for (XPortFig* port : other.ports) {
        AddPort(static_cast<XPortFig*>(port->Clone()));
    }
}

XNodeFig::~XNodeFig()
{
    // A connector may remove itself from the list while it lets go.
    const XList<XNodeEdge*> attached = edges;
    for (XNodeEdge* edge : attached) {
        edge->DetachNode(this);
    }
    for (XPortFig* port : ports) {
        port->Release();
    }
}

void XNodeFig::SetParent(XFig* group)
{
    XFig::SetParent(group);
    for (XPortFig* port : ports) {
        port->SetParent(group);
    }
}

bool XNodeFig::HitTest(double px, double py) const
{
    return Contains(px, py) || PortDescAt(px, py) != nullptr;
}

void XNodeFig::Draw(XPainter& painter)
{
    ApplyTransform(painter);
    DrawShadow(painter);
    painter.SetPen(pen);
    painter.SetFill(fill);
    DrawShape(painter);
    if (!painter.IsNoBackground() && showPorts) {
        DrawPorts(painter);
        // Each port drew through its own transform.
        ApplyTransform(painter);
    }
    DrawText(painter);
}

void XNodeFig::SetRect(double nx, double ny, double nw, double nh)
{
    // Taken before the base class overwrites the box: ports without a fixed anchor are scaled from
    // the old box to the new one.
    const XRect old = GetRect();
    XFig::SetRect(nx, ny, nw, nh);
    OnResized(old);
    NotifyEdges();
}

void XNodeFig::Move(double dx, double dy)
{
    XFig::Move(dx, dy);
    for (XPortFig* port : ports) {
        port->Move(dx, dy);
    }
    NotifyEdges();
}

void XNodeFig::Rotate(double degrees, double px, double py)
{
    XFig::Rotate(degrees, px, py);
    for (XPortFig* port : ports) {
        // The port takes the shape's centre as it stands after the base call, so that shape and
        // port turn within the same frame.
        port->SetCenter(cx, cy);
        port->Rotate(degrees, px, py);
    }
    NotifyEdges();
}

void XNodeFig::Shear(double a, double b, double px, double py)
{
    XFig::Shear(a, b, px, py);
    for (XPortFig* port : ports) {
        port->SetCenter(cx, cy);
        port->Shear(a, b, px, py);
    }
    NotifyEdges();
}

void XNodeFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    out.WriteByte(storedFlag);
    out.WriteBool(showPorts);
    out.WriteInt32(ports.Count());
    const XFigFactory& factory = XFigFactory::Instance();
    for (const XPortFig* port : ports) {
        factory.WriteFig(out, port);
    }
}

bool XNodeFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    int32_t count = 0;
    in.ReadByte(storedFlag).ReadBool(showPorts).ReadInt32(count);
    if (in.HasFailed()) {
        return false;
    }
    // The count is checked before any port is made, so a damaged record cannot start a huge loop.
    // The product is widened to 64 bits: a count of 1073741824 times 4 would not fit in 32.
    if (count < 0 || !in.RequireBytes(int64_t(count) * minPortEntryBytes)) {
        return in.Reject();
    }
    const XFigFactory& factory = XFigFactory::Instance();
    for (int32_t i = 0; i < count; ++i) {
        int32_t portType = XFigFactory::noType;
        in.ReadInt32(portType);
        if (in.HasFailed()) {
            return false;
        }
        // An empty entry consists of the type id alone, so nothing more is consumed before the
        // next one.
        if (portType == XFigFactory::noType) {
            continue;
        }
        // A figure of another kind would be read only to be dropped, leaving its ids in the map; the list
        // holds ports alone.
        XFig* made = portType == XPortFig::portType ? factory.CreateStoredFig(portType) : nullptr;
        if (made == nullptr || !made->IsKindOf(XPortFig::ClassInfo())) {
            if (made != nullptr) {
                made->Release();
            }
            return in.Reject();
        }
        if (!made->Read(in, context)) {
            made->Release();
            return in.Reject();
        }
        // Ports are appended to those the shape already has, so a shape about to be read should
        // not have made its standard ports.
        AddPort(static_cast<XPortFig*>(made));
    }
    return true;
}

void XNodeFig::SetTransform(const XMatrix& m)
{
    XFig::SetTransform(m);
    for (XPortFig* port : ports) {
        port->SetTransform(m);
    }
    NotifyEdges();
}

void XNodeFig::Initialize(int mode)
{
    // CreatePorts adds a new set of ports at each call, so mode 0 is meant for a fresh shape,
    // once.
    if (mode == 0) {
        CreatePorts();
    }
}

void XNodeFig::OnMouseEnter(XMouseEvent& event)
{
    hovered = true;
    XPortFig* port = PortAt(event.x, event.y);
    // The port left behind is told before the new one is entered. While the pointer stays on one
    // port, that port gets OnMouseEnter again for each event but no leave.
    if (hoverPort != nullptr && hoverPort != port) {
        hoverPort->OnMouseLeave(event);
    }
    if (port != nullptr) {
        port->OnMouseEnter(event);
    }
    hoverPort = port;
}

void XNodeFig::OnMouseLeave(XMouseEvent& event)
{
    hovered = false;
    if (hoverPort != nullptr) {
        hoverPort->OnMouseLeave(event);
        hoverPort = nullptr;
    }
}

void XNodeFig::CreatePorts()
{
    // One container serves as the shape's connection object and is handed to each port's
    // descriptor. The positions match the formulas in OnResized for the same anchors, so a later
    // resize does not shift a port off its place.
    auto* container = new XPortContainer();
    SetConnObject(container);
    MakePort(container, "TOP_CENTER", XPortAnchor::TOP_CENTER, 0, x + w / 2, y);
    MakePort(container, "LEFT_CENTER", XPortAnchor::LEFT_CENTER, 0, x, y + h / 2);
    MakePort(container, "CENTER", XPortAnchor::CENTER, 0, x + w / 2, y + h / 2);
    MakePort(container, "RIGHT_CENTER", XPortAnchor::RIGHT_CENTER, 0, x + w, y + h / 2);
    MakePort(container, "BOTTOM_CENTER", XPortAnchor::BOTTOM_CENTER, 0, x + w / 2, y + h);
}

void XNodeFig::DrawPorts(XPainter& painter)
{
    for (XPortFig* port : ports) {
        port->Draw(painter);
    }
}

void XNodeFig::OnResized(const XRect& old)
{
    // Anchored ports are computed afresh from the new box, so repeated resizes add up no rounding
    // error. On a box at (0, 0) sized 100 by 40, RIGHT_CENTER gives (100, 20). An anchor not
    // listed falls back to proportional scaling, which depends on the previous position.
    for (XPortFig* port : ports) {
        port->SetCenter(cx, cy);
        XPoint p;
        switch (port->GetAnchor()) {
        case XPortAnchor::TOP_LEFT: p = XPoint(x, y); break;
        case XPortAnchor::TOP_CENTER: p = XPoint(x + w / 2, y); break;
        case XPortAnchor::TOP_RIGHT: p = XPoint(x + w, y); break;
        case XPortAnchor::LEFT_CENTER: p = XPoint(x, y + h / 2); break;
        case XPortAnchor::RIGHT_CENTER: p = XPoint(x + w, y + h / 2); break;
        case XPortAnchor::CENTER: p = XPoint(x + w / 2, y + h / 2); break;
        case XPortAnchor::BOTTOM_LEFT: p = XPoint(x, y + h); break;
        case XPortAnchor::BOTTOM_CENTER: p = XPoint(x + w / 2, y + h); break;
        case XPortAnchor::BOTTOM_RIGHT: p = XPoint(x + w, y + h); break;
        default: p = ScaledPosition(*port, old); break;
        }
        port->MoveTo(p.x, p.y);
    }
}

void XNodeFig::AddPort(XPortFig* port)
{
    // A port already in the list must not gain a second reference, as the destructor releases one
    // per entry.
    if (port == nullptr || ports.Contains(port)) {
        return;
    }
    port->IncRef();
    ports.Append(port);
    port->SetParent(parent);
}

XPortFig* XNodeFig::PortAt(double px, double py) const
{
    // DrawPorts paints from the head of the list, so searching from the tail finds the port drawn
    // on top where several overlap.
    for (auto* node = ports.GetTail(); node != nullptr; node = node->prev) {
        if (node->item->HitTest(px, py)) {
            return node->item;
        }
    }
    return nullptr;
}

XPortFig* XNodeFig::PortAt(const XPoint& p) const
{
    return PortAt(p.x, p.y);
}

XConnObject* XNodeFig::PortDescAt(double px, double py) const
{
    const XPortFig* port = PortAt(px, py);
    // Only the topmost port is considered: if it is hidden the result is null, even when a visible
    // port lies beneath it.
    return port != nullptr && port->IsVisible() ? port->GetConnObject() : nullptr;
}

XPortFig* XNodeFig::FindPort(const XConnObject* descriptor) const
{
    for (XPortFig* port : ports) {
        if (port->GetConnObject() == descriptor) {
            return port;
        }
    }
    return nullptr;
}

void XNodeFig::AddEdge(XNodeEdge* edge)
{
    if (edge != nullptr && !edges.Contains(edge)) {
        edges.Append(edge);
    }
}

void XNodeFig::RemoveEdge(XNodeEdge* edge)
{
    edges.Remove(edge);
}

void XNodeFig::NotifyEdges()
{
    for (XNodeEdge* edge : edges) {
        edge->UpdateEnds();
    }
}

void XNodeFig::MakePort(XPortContainer* container, const char* portName, XPortAnchor anchor, int vertexIndex,
                        double px, double py)
{
    auto* port = new XPortFig(px, py, new XPortDesc(portName, container));
    port->SetAnchor(anchor);
    port->SetVertexIndex(vertexIndex);
    // The shape may already be rotated or sheared, so the new port takes over its transform and
    // centre; px and py are untransformed coordinates.
    port->SetTransform(transform);
    port->SetCenter(cx, cy);
    AddPort(port);
}

void XNodeFig::ShrinkHeight(double by)
{
    const double least = GetMinSize().y;
    // Half of the spare height is the most each side can give. With h 20, a least height of 10 and
    // by 8, taken is 5: y moves down 5 and h becomes 10. A negative by, or a box already below the
    // least height, takes nothing.
    const double taken = std::max(0.0, std::min(by, (h - least) / 2));
    y += taken;
    h -= 2 * taken;
}

XPoint XNodeFig::ScaledPosition(const XPortFig& port, const XRect& old) const
{
    // From the untransformed position: the transformed one would make the port of a rotated shape jump.
    const XPoint p = port.GetPosition();
    const XRect now = GetRect();
    // With an old box at x 0 of width 100 and a new one at x 10 of width 200, a port at 25 moves
    // to 10 + 25 * 200 / 100 = 60. An old size of 0 has no proportion to keep, so the port goes to
    // the new left or top edge.
    return XPoint(old.width > 0 ? now.x + (p.x - old.x) * now.width / old.width : now.x,
                  old.height > 0 ? now.y + (p.y - old.y) * now.height / old.height : now.y);
}
