/*
 * Stores a straight line as two ordered end points and derives its box from them. Whatever moves
 * an end point must be followed by OnChildChanged, which recomputes the box and passes the change
 * up to the parent group. MapEnds, SetEnd and RestoreEnds leave that step to their caller, so a
 * derived kind can finish its own shape first. Hit tests work in untransformed coordinates, so the
 * pointer is mapped back before it is measured against the segment.
 */
#include "figures/kinds/XLineFig.h"

#include <algorithm>
#include <cmath>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XGeometry.h"
#include "figures/XFigBounds.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/XGeomState.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XLineFig, XFig)
X_IMPLEMENT_POOLED(XLineFig, 10)

namespace {

// Distance from p to the segment a-b. The projection onto the segment decides which part is nearest, so a point
// on the line gives exactly 0 (a distance from the triangle's area can take the root of a rounded negative).
double SegmentDistance(const XPoint& p, const XPoint& a, const XPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Both ends coincide, so there is no direction to project on and the division below would be
    // by zero.
    if (lengthSquared == 0) {
        return Distance(p.x - b.x, p.y - b.y);
    }
    // The position of p's projection along the segment, 0 at a and 1 at b. For a (0, 0), b (10, 0)
    // and p (3, 4), t is 0.3 and the result is |3 * 0 - 4 * 10| / 10 = 4.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    if (t <= 0) {
        return Distance(p.x - a.x, p.y - a.y);
    }
    if (t >= 1) {
        return Distance(p.x - b.x, p.y - b.y);
    }
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(lengthSquared);
}

}  // namespace

XLineFig::XLineFig(double x1, double y1, double x2, double y2) : XLineFig(lineType, x1, y1, x2, y2) {}

// The box is normalised but the ends keep their order: (10, 5) to (4, 9) gives a box at (4, 5)
// sized 6 by 4, while the start stays (10, 5).
XLineFig::XLineFig(int figType, double x1, double y1, double x2, double y2)
    : XFig(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)),
      start(x1, y1),
      end(x2, y2)
{
    type = figType;
    name = XFigFactory::Instance().GetTypeName(figType);
    tooltip = name;
}

XLineFig::XLineFig(const XLineFig& other) : XFig(other), start(other.start), end(other.end) {}

bool XLineFig::HitTest(double px, double py) const
{
    const double tolerance = XFigDefaults::Instance().HitTolerance(hitTolerance);
    return SegmentDistance(ToFigure(px, py), start, end) < tolerance;
}

bool XLineFig::IsInsideRect(const XRect& r) const
{
    return r.Contains(start.x, start.y) && r.Contains(end.x, end.y);
}

bool XLineFig::IsPointBased() const
{
    return true;
}

void XLineFig::SetRect(double nx, double ny, double nw, double nh)
{
    MapEnds(nx, ny, nw, nh);
    OnChildChanged();
}

void XLineFig::Move(double dx, double dy)
{
    start.Offset(dx, dy);
    end.Offset(dx, dy);
    MoveFrame(dx, dy);
    // The box from the moved ends, not the shifted box, which can differ in the last bit from what undo and
    // reading give back; the parent group is told after it.
    OnChildChanged();
}

void XLineFig::OnChildChanged()
{
    x = std::min(start.x, end.x);
    y = std::min(start.y, end.y);
    w = std::max(start.x, end.x) - x;
    h = std::max(start.y, end.y) - y;
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XLineFig::SetRectFromCorners(double x1, double y1, double x2, double y2)
{
    // The first corner is ignored, since the start already holds it; x, y, w and h stay stale
    // until OnChildChanged runs.
    end = XPoint(x2, y2);
}

int XLineFig::GetPointCount() const
{
    return 2;
}

XArray<XPoint> XLineFig::GetPoints() const
{
    XArray<XPoint> points;
    points.Append(start);
    points.Append(end);
    return points;
}

void XLineFig::MovePoint(int index, double px, double py)
{
    if (SetEnd(index, px, py)) {
        OnChildChanged();
    }
}

XPoint XLineFig::GetPoint(int index) const
{
    switch (index) {
    case 0: return start;
    case 1: return end;
    default: return XPoint(-1.0, -1.0);
    }
}

XFig* XLineFig::Clone() const
{
    return new XLineFig(*this);
}

void XLineFig::GetPerimeterPoint(double d, XPoint& out) const
{
    const double length = GetPerimeterLength();
    // Written as a negation so that NaN also lands here. For a line of zero length any positive d
    // takes the next branch, so the division by length never sees zero.
    if (!(d > 0)) {
        out = start;
    } else if (d >= length) {
        out = end;
    } else {
        const double t = d / length;
        out = XPoint(start.x + t * (end.x - start.x), start.y + t * (end.y - start.y));
    }
}

double XLineFig::GetPerimeterLength() const
{
    return Distance(end.x - start.x, end.y - start.y);
}

void XLineFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    out.WriteDouble(start.x).WriteDouble(start.y).WriteDouble(end.x).WriteDouble(end.y);
}

bool XLineFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    // Read into locals first, so a refused record leaves the present end points as they were.
    XPoint storedStart;
    XPoint storedEnd;
    in.ReadDouble(storedStart.x).ReadDouble(storedStart.y).ReadDouble(storedEnd.x).ReadDouble(storedEnd.y);
    if (in.HasFailed()) {
        return false;
    }
    // The extent too: it becomes the box, which must be read again once written.
    if (!XFigBounds::AreCoordinates({storedStart.x, storedStart.y, storedEnd.x, storedEnd.y,
                                     storedEnd.x - storedStart.x, storedEnd.y - storedStart.y})) {
        return in.Reject();
    }
    start = storedStart;
    end = storedEnd;
    OnChildChanged();
    return true;
}

XGeomState* XLineFig::SaveGeometry() const
{
    // The end point goes where a plain state keeps width and height; RestoreEnds reads the fields
    // back the same way, so the two must change together.
    return new XGeomState(start.x, start.y, end.x, end.y, cx, cy, transform);
}

void XLineFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    RestoreEnds(*state);
    OnChildChanged();
}

void XLineFig::DrawShape(XPainter& painter)
{
    painter.DrawLine(start.x, start.y, end.x, end.y);
}

XPoint XLineFig::ToFigure(double px, double py) const
{
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    return inverse.TransformPoint(XPoint(px, py));
}

void XLineFig::MapEnds(double nx, double ny, double nw, double nh)
{
    // The box must still match the old end points here, because the mapping is relative to it.
    // With an old x of 10 and width of 20, mapping to x 0 and width 40 takes 15 to 0 + 5 * 40 / 20
    // = 10. A vertical line has width 0, so both ends land on nx and it stays vertical.
    const XRect old = GetRect();
    auto mapX = [&](double value) { return old.width > 0 ? nx + (value - old.x) * nw / old.width : nx; };
    auto mapY = [&](double value) { return old.height > 0 ? ny + (value - old.y) * nh / old.height : ny; };
    start = XPoint(mapX(start.x), mapY(start.y));
    end = XPoint(mapX(end.x), mapY(end.y));
    // The rotation centre keeps its place in the box, as for every figure.
    cx = mapX(cx);
    cy = mapY(cy);
}

bool XLineFig::SetEnd(int index, double px, double py)
{
    switch (index) {
    case 0: start = XPoint(px, py); return true;
    case 1: end = XPoint(px, py); return true;
    default: return false;
    }
}

void XLineFig::RestoreEnds(const XGeomState& state)
{
    start = XPoint(state.x, state.y);
    end = XPoint(state.w, state.h);
    SetCenter(state.cx, state.cy);
    SetTransform(state.transform);
}
