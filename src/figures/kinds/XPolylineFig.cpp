#include "figures/kinds/XPolylineFig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XGeometry.h"
#include "figures/XFigBounds.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XPolylineGeomState.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XPolylineFig, XFig)
X_IMPLEMENT_POOLED(XPolylineFig, 10)

namespace {

XPoint ToFigure(const XFig& fig, double px, double py)
{
    XMatrix inverse = fig.GetFullTransform();
    inverse.Invert();
    return inverse.TransformPoint(XPoint(px, py));
}

bool Between(double value, double a, double b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// Axis-parallel segments are tested as horizontal at the y of their first vertex when their x differ, else as
// vertical at its x. A slanted segment is tested by its own distance, within its extent, so that it too is hit
// where it is drawn.
bool SegmentHit(const XPoint& p, const XPoint& a, const XPoint& b)
{
    const double tolerance = XFigDefaults::Instance().HitTolerance(XPolylineFig::hitTolerance);
    if (a.x != b.x && a.y != b.y) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double lengthSquared = dx * dx + dy * dy;
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
        const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
        return 0 <= t && t <= 1 && std::fabs(cross) < tolerance * std::sqrt(lengthSquared);
    }
    if (a.x != b.x) {
        return std::fabs(a.y - p.y) < tolerance && Between(p.x, a.x, b.x);
    }
    return std::fabs(a.x - p.x) < tolerance && Between(p.y, a.y, b.y);
}

// Where `neighbour` goes when the vertex `current` next to it moves to (px, py): it slides along the axis of
// their common segment so that the segment keeps its direction. A neighbour lying on `current` follows the
// segment beyond it (to `beyond`), or the moved vertex itself when it is the end of the list (`beyond` null).
XPoint FollowingNeighbour(const XPoint& neighbour, const XPoint& current, const XPoint* beyond, double px, double py)
{
    if (neighbour != current) {
        if (neighbour.x != current.x && neighbour.y == current.y) {
            return XPoint(neighbour.x, py);
        }
        if (neighbour.x == current.x) {
            return XPoint(px, neighbour.y);
        }
        return neighbour;
    }
    if (beyond == nullptr) {
        return XPoint(px, py);
    }
    return beyond->x != neighbour.x ? XPoint(px, neighbour.y) : XPoint(neighbour.x, py);
}

}  // namespace

XPolylineFig::XPolylineFig() : XFig(0, 0, 0, 0)
{
    type = polylineType;
    name = XFigFactory::Instance().GetTypeName(polylineType);
    tooltip = name;
}

XPolylineFig::XPolylineFig(const XPolylineFig& other) : XFig(other), points(other.points) {}

bool XPolylineFig::HitTest(double px, double py) const
{
    const XPoint p = ToFigure(*this, px, py);
    for (int i = 1; i < points.Count(); ++i) {
        if (SegmentHit(p, points[i - 1], points[i])) {
            return true;
        }
    }
    return false;
}

bool XPolylineFig::IsInsideRect(const XRect& r) const
{
    if (points.IsEmpty()) {
        return false;
    }
    for (int i = 0; i < points.Count(); ++i) {
        if (!r.Contains(points[i].x, points[i].y)) {
            return false;
        }
    }
    return true;
}

bool XPolylineFig::IsPointBased() const
{
    return true;
}

void XPolylineFig::SetRect(double nx, double ny, double nw, double nh)
{
    auto mapX = [&](double value) { return w > 0 ? nx + (value - x) * nw / w : nx; };
    auto mapY = [&](double value) { return h > 0 ? ny + (value - y) * nh / h : ny; };
    const XArray<XPoint>& old = points;
    XArray<XPoint> mapped;
    for (int i = 0; i < old.Count(); ++i) {
        mapped.Append(XPoint(mapX(old[i].x), mapY(old[i].y)));
    }
    points = mapped;
    // The rotation centre keeps its place in the box, as for every figure.
    cx = mapX(cx);
    cy = mapY(cy);
    OnChildChanged();
}

void XPolylineFig::Move(double dx, double dy)
{
    // The vertices first, so that the parent group told by the base move sees the moved polyline.
    OffsetPoints(points, dx, dy);
    XFig::Move(dx, dy);
}

void XPolylineFig::OnChildChanged()
{
    if (!points.IsEmpty()) {
        const XRect bounds = BoundingRect(points);
        x = bounds.x;
        y = bounds.y;
        w = bounds.width;
        h = bounds.height;
    }
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XPolylineFig::SetRectFromCorners(double x1, double y1, double x2, double y2)
{
    const XPoint bend = y1 == y2 || std::fabs(y2 - y1) >= verticalFirstDrag ? XPoint(x1, y2) : XPoint(x2, y1);
    const XArray<XPoint>& current = points;
    if (current.Count() >= 3) {
        points.SetAt(1, bend);
        points.SetAt(2, XPoint(x2, y2));
        return;
    }
    // A list too short for an L (none yet, or one read so) becomes one, keeping its first vertex.
    XArray<XPoint> shaped;
    shaped.Append(current.IsEmpty() ? XPoint(x1, y1) : current[0]);
    shaped.Append(bend);
    shaped.Append(XPoint(x2, y2));
    points = shaped;
}

int XPolylineFig::GetPointCount() const
{
    return points.Count();
}

XArray<XPoint> XPolylineFig::GetPoints() const
{
    return points;
}

void XPolylineFig::SetPoint(int index, double px, double py, int* heldIndex)
{
    const XArray<XPoint>& list = points;
    const int count = list.Count();
    if (index < 0 || index >= count) {
        return;
    }
    // Both neighbours follow the vertex as it was before the move.
    const XPoint current = list[index];
    if (index > 0) {
        const XPoint beyond = index >= 2 ? list[index - 2] : XPoint();
        points.SetAt(index - 1, FollowingNeighbour(list[index - 1], current, index >= 2 ? &beyond : nullptr, px, py));
    }
    if (index < count - 1) {
        const XPoint beyond = index + 2 < count ? list[index + 2] : XPoint();
        points.SetAt(index + 1,
                     FollowingNeighbour(list[index + 1], current, index + 2 < count ? &beyond : nullptr, px, py));
    }
    points.SetAt(index, XPoint(px, py));
    OnChildChanged();
}

void XPolylineFig::MovePoint(int index, double px, double py)
{
    SetPoint(index, px, py, nullptr);
}

XPoint XPolylineFig::GetPoint(int index) const
{
    return index >= 0 && index < points.Count() ? points[index] : XPoint(-1.0, -1.0);
}

XFig* XPolylineFig::Clone() const
{
    return new XPolylineFig(*this);
}

void XPolylineFig::GetPerimeterPoint(double d, XPoint& out) const
{
    const int count = points.Count();
    if (count == 0) {
        return;
    }
    if (!(d > 0)) {
        out = points[0];
        return;
    }
    double left = d;
    for (int i = 1; i < count; ++i) {
        const XPoint& a = points[i - 1];
        const XPoint& b = points[i];
        const double length = Distance(b.x - a.x, b.y - a.y);
        if (length >= left) {
            // `left` is positive, so the segment has a length.
            const double t = left / length;
            out = XPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            return;
        }
        left -= length;
    }
    out = points[count - 1];
}

double XPolylineFig::GetPerimeterLength() const
{
    double length = 0;
    for (int i = 1; i < points.Count(); ++i) {
        length += Distance(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    }
    return length;
}

void XPolylineFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    out.WriteInt32(points.Count());
    for (int i = 0; i < points.Count(); ++i) {
        out.WritePoint(points[i]);
    }
}

bool XPolylineFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    int32_t count = 0;
    in.ReadInt32(count);
    if (in.HasFailed()) {
        return false;
    }
    if (count < 0 || count > maxPointCount) {
        return in.Reject();
    }
    // Two doubles a vertex must still be there before the list grows.
    if (!in.RequireBytes(int64_t(count) * 16)) {
        return false;
    }
    XArray<XPoint> stored;
    for (int i = 0; i < count; ++i) {
        XPoint p;
        in.ReadPoint(p);
        if (in.HasFailed()) {
            return false;
        }
        if (!XFigBounds::AreCoordinates({p.x, p.y})) {
            return in.Reject();
        }
        stored.Append(p);
    }
    // The extent becomes the box, which must be read again once written.
    const XRect extent = BoundingRect(stored);
    if (!XFigBounds::AreCoordinates({extent.width, extent.height})) {
        return in.Reject();
    }
    points = stored;
    OnChildChanged();
    return true;
}

XGeomState* XPolylineFig::SaveGeometry() const
{
    return new XPolylineGeomState(x, y, w, h, cx, cy, transform, points);
}

void XPolylineFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    if (!state->IsKindOf(XPolylineGeomState::ClassInfo())) {
        XFig::RestoreGeometry(state);
        return;
    }
    const auto* saved = static_cast<const XPolylineGeomState*>(state);
    points = saved->points;
    x = saved->x;
    y = saved->y;
    w = saved->w;
    h = saved->h;
    SetCenter(saved->cx, saved->cy);
    SetTransform(saved->transform);
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XPolylineFig::DrawShape(XPainter& painter)
{
    if (!points.IsEmpty()) {
        painter.DrawLines(points.Count(), points.Data());
    }
}

void XPolylineFig::OnMouseUp(XMouseEvent& event)
{
    Normalize();
}

void XPolylineFig::InsertPoint(int index, const XPoint& p)
{
    if (index < 0 || index >= points.Count() || points.Count() >= maxPointCount) {
        return;
    }
    points.Insert(index, p);
    OnChildChanged();
}

void XPolylineFig::Normalize()
{
    const XArray<XPoint>& list = points;
    const int count = list.Count();
    if (count < 4) {
        return;
    }
    // Vertex a is compared with vertex a - 1 only, and dropping it never moves a lower vertex, so every
    // decision can be taken on the list as it is and the survivors copied once.
    std::vector<bool> keep(count, true);
    bool lastHorizontal = false;
    bool lastVertical = false;
    for (int a = count - 1; a >= 1; --a) {
        const XPoint& p = list[a];
        const XPoint& q = list[a - 1];
        if (p == q) {
            keep[a] = false;
        } else if (p.y == q.y) {
            keep[a] = !lastHorizontal;
            lastHorizontal = true;
            lastVertical = false;
        } else if (p.x == q.x) {
            lastHorizontal = false;
            keep[a] = !lastVertical;
            lastVertical = true;
        } else {
            // A slanted segment separates the segments on either side: they no longer meet, so neither may
            // be merged across it.
            lastHorizontal = false;
            lastVertical = false;
        }
    }
    if (std::find(keep.begin(), keep.end(), false) == keep.end()) {
        return;
    }
    XArray<XPoint> merged;
    for (int i = 0; i < count; ++i) {
        if (keep[i]) {
            merged.Append(list[i]);
        }
    }
    points = merged;
    OnChildChanged();
}
