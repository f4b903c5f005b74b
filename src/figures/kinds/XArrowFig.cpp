/*
 * Derives a polygon from an axis, a head size and a type, and uses it for drawing, hit testing and
 * bounds. The polygon is not stored: Write adds only the head size to the line part, and Read
 * builds the outline again. SetRect, MovePoint and RestoreGeometry change the ends, then rebuild,
 * and only then call OnChildChanged, so that whoever reacts measures the new shape. A figure fresh
 * from the main constructor draws nothing until Initialize has run.
 */
#include "figures/kinds/XArrowFig.h"

#include <cmath>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XGeometry.h"
#include "figures/XFigBounds.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XArrowFig, XLineFig)
X_IMPLEMENT_POOLED(XArrowFig, 10)

namespace {

// Half-angles of the heads: a hair off 45° and 60° on purpose, so that every outline keeps its exact vertices.
constexpr double angle45 = 0.7853981675;
constexpr double angle60 = 1.0471975566666667;

struct XArrowShape
{
    int heads;
    double halfAngle;
};

XArrowShape ShapeOf(int type)
{
    switch (type) {
    case XArrowFig::single45Type: return {1, angle45};
    case XArrowFig::single60Type: return {1, angle60};
    case XArrowFig::double45Type: return {2, angle45};
    case XArrowFig::double60Type: return {2, angle60};
    default: return {0, 0.0};
    }
}

}  // namespace

// For a box from x 0 to 100 the head size is 50, so a head is 100 wide. The 45° double arrow gets
// 40, as its heads are about as long as their half-width: two of 40 leave 20 for the shaft, where
// two of 50 would leave none. An axis from 100 to 0 gives a negative size.
XArrowFig::XArrowFig(int figType, double x1, double y1, double x2, double y2)
    : XLineFig(figType, x1, y1, x2, y2), headSize((figType == double45Type ? 0.4 : 0.5) * (x2 - x1))
{
}

XArrowFig::XArrowFig(const XArrowFig& other) : XLineFig(other), points(other.points), headSize(other.headSize) {}

bool XArrowFig::Contains(double px, double py) const
{
    const XPoint p = ToFigure(px, py);
    return PointInPolygon(points, p.x, p.y);
}

bool XArrowFig::HitTest(double px, double py) const
{
    return Contains(px, py);
}

XRect XArrowFig::GetRect() const
{
    return points.IsEmpty() ? XLineFig::GetRect() : BoundingRect(points);
}

void XArrowFig::SetRect(double nx, double ny, double nw, double nh)
{
    MapEnds(nx, ny, nw, nh);
    BuildOutline();
    OnChildChanged();
}

void XArrowFig::Move(double dx, double dy)
{
    // The outline is shifted, not rebuilt, since a move changes neither direction nor length. It
    // goes first, so anything the base call sets off already finds the moved vertices.
    OffsetPoints(points, dx, dy);
    XLineFig::Move(dx, dy);
}

void XArrowFig::MovePoint(int index, double px, double py)
{
    if (SetEnd(index, px, py)) {
        BuildOutline();
        OnChildChanged();
    }
}

XFig* XArrowFig::Clone() const
{
    return new XArrowFig(*this);
}

void XArrowFig::Write(XDataOutputStream& out) const
{
    XLineFig::Write(out);
    out.WriteDouble(headSize);
}

bool XArrowFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XLineFig::Read(in, context)) {
        return false;
    }
    double storedHeadSize = 0;
    in.ReadDouble(storedHeadSize);
    if (in.HasFailed()) {
        return false;
    }
    // The value is tested before it is assigned, so a refused record leaves the current head size
    // alone.
    if (!XFigBounds::IsCoordinate(storedHeadSize)) {
        return in.Reject();
    }
    headSize = storedHeadSize;
    BuildOutline();
    return true;
}

void XArrowFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    // Only the ends come from the saved state; the outline is rebuilt with the current head size.
    RestoreEnds(*state);
    BuildOutline();
    OnChildChanged();
}

void XArrowFig::Initialize(int mode)
{
    if (mode == 0 || mode == 1) {
        BuildOutline();
    }
}

void XArrowFig::DrawShape(XPainter& painter)
{
    if (!points.IsEmpty()) {
        painter.DrawPolygon(points.Count(), points.Data(), 0, 0, XPainter::FillRuleEvenOdd);
    }
}

void XArrowFig::BuildOutline()
{
    XArray<XPoint> outline;
    const XArrowShape shape = ShapeOf(type);
    const double length = Distance(end.x - start.x, end.y - start.y);
    // The length test also protects the divisions by `length` below. When either test fails, the
    // empty outline still replaces the old one.
    if (shape.heads > 0 && length > 0) {
        // A negative head size (an axis given from right to left) would turn the heads inside out.
        const double wing = std::fabs(headSize);
        // The half-angle lies between the axis and the head's edge, so a wing of 50 gives a head
        // about 50 long at 45° and about 28.9 long at 60°.
        const double headLength = wing / std::tan(shape.halfAngle);
        // This is half the shaft's thickness, which makes the shaft a third as wide as the head.
        const double shaft = wing / 3;
        const double ux = (end.x - start.x) / length;
        const double uy = (end.y - start.y) / length;
        // `along` the axis from `from`, then `side` along the normal (-uy, ux).
        auto at = [&](const XPoint& from, double along, double side) {
            return XPoint(from.x + along * ux - side * uy, from.y + along * uy + side * ux);
        };
        if (shape.heads == 1) {
            // The vertices run along one side and back along the other, an order the polygon needs
            // to avoid crossing itself. For an axis from (0,0) to (100,0), 45° and a head size of
            // 30 they are about (0,0), (30,30), (30,10), (100,10), (100,-10), (30,-10), (30,-30).
            for (const XPoint& p : {start, at(start, headLength, wing), at(start, headLength, shaft),
                                    at(end, 0, shaft), at(end, 0, -shaft), at(start, headLength, -shaft),
                                    at(start, headLength, -wing)}) {
                outline.Append(p);
            }
        } else {
            // Negative distances measure back from `end`, mirroring the first head. With the same
            // numbers the first side runs (0,0), (30,30), (30,10), (70,10), (70,30), (100,0), and
            // the other side returns with negative y.
            for (const XPoint& p : {start, at(start, headLength, wing), at(start, headLength, shaft),
                                    at(end, -headLength, shaft), at(end, -headLength, wing), end,
                                    at(end, -headLength, -wing), at(end, -headLength, -shaft),
                                    at(start, headLength, -shaft), at(start, headLength, -wing)}) {
                outline.Append(p);
            }
        }
    }
    points = outline;
}
