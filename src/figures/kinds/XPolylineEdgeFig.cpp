/*
 * Edits the connector's polyline while one of its vertices is dragged. SetPoint first detaches an
 * end that is dragged itself, then inserts a stub and a bend beside an attached port where needed,
 * and only then moves the vertex through the polyline. Insertions near the start shift the
 * vertex's index, so it has to be corrected before that last call.
 */
#include "figures/kinds/XPolylineEdgeFig.h"

#include <cmath>

#include "figures/XFigDefaults.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "figures/kinds/XPortFig.h"

X_IMPLEMENT_CLASS(XPolylineEdgeFig, XEdgeFig)
X_IMPLEMENT_POOLED(XPolylineEdgeFig, 10)

XPolylineEdgeFig::XPolylineEdgeFig(double x, double y, double w, double h) : XEdgeFig(polylineEdgeType, x, y, w, h)
{
    MakePath();
}

XPolylineEdgeFig::XPolylineEdgeFig(const XPolylineEdgeFig& other) = default;

void XPolylineEdgeFig::SetPoint(int index, double px, double py, int* heldIndex)
{
    auto* polyline = static_cast<XPolylineFig*>(path);
    const int count = polyline->GetPointCount();
    if (index < 0 || index >= count) {
        return;
    }
    if (index == 0) {
        Detach(0);
    }
    if (index == count - 1) {
        Detach(1);
    }
    const double stub = 2 * XFigDefaults::Instance().GetGridStep();
    const XPoint dragged(px, py);
    const double oldX = polyline->GetPoint(index).x;
    // The end side is handled first because its insertions land above the dragged index and leave
    // it valid. With three vertices, index 1 is next to both ends and both blocks can run.
    if (index == count - 2 && GetEndFig() != nullptr && GetEndPort() != nullptr) {
        const XPoint port = PortCentre(*GetEndPort());
        if (px != port.x && py != port.y) {
            const XPoint s = StubPoint(*GetEndPort(), *GetEndFig(), stub, true);
            polyline->InsertPoint(count - 1, s);
            if (!(dragged == s)) {
                // Inserted at the same position, the bend lands before the stub. With the port at
                // (100, 50), the stub at (120, 50) and the vertex dragged from (160, 50) to (160,
                // 80), the bend is (120, 80).
                polyline->InsertPoint(count - 1, port.x != oldX ? XPoint(s.x, py) : XPoint(px, s.y));
            }
        }
    }
    if (index == 1 && GetStartFig() != nullptr && GetStartPort() != nullptr) {
        const XPoint port = PortCentre(*GetStartPort());
        if (px != port.x && py != port.y) {
            const XPoint s = StubPoint(*GetStartPort(), *GetStartFig(), stub, false);
            polyline->InsertPoint(1, s);
            ++index;
            if (!(dragged == s)) {
                // On this side the order is port, stub, bend, dragged vertex, so index 1 ends up
                // as 3, or as 2 without a bend.
                polyline->InsertPoint(2, port.x != oldX ? XPoint(s.x, py) : XPoint(px, s.y));
                ++index;
            }
            if (heldIndex != nullptr) {
                *heldIndex = index;
            }
        }
    }
    polyline->SetPoint(index, px, py, nullptr);
    OnChildChanged();
}

void XPolylineEdgeFig::MovePoint(int index, double px, double py)
{
    SetPoint(index, px, py, nullptr);
}

XFig* XPolylineEdgeFig::Clone() const
{
    return new XPolylineEdgeFig(*this);
}

void XPolylineEdgeFig::Initialize(int mode)
{
    if (mode == 0 || mode == 1) {
        TakeDefaultArrows();
    }
}

XFig* XPolylineEdgeFig::CreatePath(double px, double py, double pw, double ph)
{
    auto* polyline = new XPolylineFig();
    polyline->Initialize(0);
    polyline->SetPen(pen);
    return polyline;
}

XPoint XPolylineEdgeFig::StubPoint(const XPortFig& port, const XNodeFig& node, double distance, bool endSide) const
{
    const XPoint p = PortCentre(port);
    const XPoint q = ToPath(node.GetCenterPoint());
    const double across = std::fabs(p.x - q.x);
    const double along = std::fabs(p.y - q.y);
    // The larger distance from the centre picks the axis. A port at (100, 50) on a node centred at
    // (50, 50) leaves horizontally, and a distance of 20 gives (120, 50).
    const bool horizontal = endSide ? across >= along : across > along;
    auto outward = [&](double portCoordinate, double centreCoordinate) {
        const bool plus = endSide ? portCoordinate > centreCoordinate : portCoordinate >= centreCoordinate;
        return plus ? distance : -distance;
    };
    return horizontal ? XPoint(p.x + outward(p.x, q.x), p.y) : XPoint(p.x, p.y + outward(p.y, q.y));
}
