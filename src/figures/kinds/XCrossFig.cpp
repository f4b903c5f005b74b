/*
 * Builds a cross as a twelve-point polygon from its box and two half widths, one for each bar.
 * Moving a control handle changes one half width and calls Generate, which recomputes every
 * vertex; the handles are themselves two of those vertices. The half widths are stored after the
 * polygon's own record and are also handed out as a pair of measures.
 */
#include "figures/kinds/XCrossFig.h"

#include <algorithm>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigBounds.h"

X_IMPLEMENT_CLASS(XCrossFig, XPolygonFig)
X_IMPLEMENT_POOLED(XCrossFig, 10)

namespace {

constexpr int vertexCount = 12;
// The vertices the two handles sit on.
constexpr int widthHandleVertex = 9;
constexpr int heightHandleVertex = 11;

}  // namespace

// Each bar begins a quarter of the box thick: with w = 80 the half width is 10 and the vertical
// bar 20 wide.
XCrossFig::XCrossFig(double x, double y, double w, double h)
    : XPolygonFig(crossType, x, y, w, h), armHalfWidth(w / 8), armHalfHeight(h / 8)
{
}

int XCrossFig::GetVertexCount() const
{
    return vertexCount;
}

void XCrossFig::BuildPoints()
{
    MakeSquare();
    SizeAndGenerate(vertexCount);
}

void XCrossFig::CreatePorts()
{
    // Goes past XPolygonFig straight to XNodeFig, as OnResized does; the two must stay paired so
    // that ports are placed by the same rule that made them.
    XNodeFig::CreatePorts();
}

void XCrossFig::OnResized(const XRect& old)
{
    XNodeFig::OnResized(old);
}

int XCrossFig::GetControlHandleCount() const
{
    return 2;
}

XPoint XCrossFig::GetControlHandle(int index) const
{
    // Until the points have been built there is no vertex to read, so the origin is returned.
    if (points.Count() != vertexCount) {
        return XPoint(0.0, 0.0);
    }
    switch (index) {
    case 0: return points[widthHandleVertex];
    case 1: return points[heightHandleVertex];
    default: return XPoint(0.0, 0.0);
    }
}

void XCrossFig::MoveControlHandle(int index, double px, double py)
{
    if (index == 0) {
        // The handle is on the left side, so moving it left widens the bar. With x = 0 and w = 80,
        // px = 25 gives 15, and px = 60 gives 0. The inner max keeps the upper limit from falling
        // below the lower one, which std::clamp does not allow.
        armHalfWidth = std::clamp(x + w / 2 - px, 0.0, std::max(w / 2, 0.0));
    } else if (index == 1) {
        armHalfHeight = std::clamp(py - (y + h / 2), 0.0, std::max(h / 2, 0.0));
    } else {
        return;
    }
    Generate();
}

XFig* XCrossFig::Clone() const
{
    return new XCrossFig(*this);
}

void XCrossFig::Write(XDataOutputStream& out) const
{
    XPolygonFig::Write(out);
    out.WriteDouble(armHalfWidth).WriteDouble(armHalfHeight);
}

bool XCrossFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XPolygonFig::Read(in, context)) {
        return false;
    }
    in.ReadDouble(armHalfWidth).ReadDouble(armHalfHeight);
    if (in.HasFailed()) {
        return false;
    }
    return XFigBounds::AreCoordinates({armHalfWidth, armHalfHeight}) || in.Reject();
}

std::vector<double> XCrossFig::GetMeasures() const
{
    return {armHalfWidth, armHalfHeight};
}

void XCrossFig::SetMeasures(const std::vector<double>& values)
{
    // A list of another length is ignored. The order must match GetMeasures, and the points are
    // not recomputed here.
    if (values.size() == 2) {
        armHalfWidth = values[0];
        armHalfHeight = values[1];
    }
}

void XCrossFig::Generate()
{
    // Keeps the writes below inside the array when it has not yet been sized.
    if (points.Count() != vertexCount) {
        return;
    }
    const double f = armHalfWidth;
    const double e = armHalfHeight;
    const double midX = x + w / 2;
    const double midY = y + h / 2;
    // The vertices run clockwise on screen from the upper left of the horizontal bar. For a box of
    // 80 by 80 at the origin with both half widths 10, point 0 is (0, 30), point 2 is (30, 0) and
    // point 9 is (30, 80). The handle constants above depend on this order.
    points[0] = XPoint(x, midY - e);
    points[1] = XPoint(midX - f, midY - e);
    points[2] = XPoint(midX - f, y);
    points[3] = XPoint(midX + f, y);
    points[4] = XPoint(midX + f, midY - e);
    points[5] = XPoint(x + w, midY - e);
    points[6] = XPoint(x + w, midY + e);
    points[7] = XPoint(midX + f, midY + e);
    points[8] = XPoint(midX + f, y + h);
    points[9] = XPoint(midX - f, y + h);
    points[10] = XPoint(midX - f, midY + e);
    // One unit right of the left edge: the second handle sits here.
    points[11] = XPoint(x + 1, midY + e);
}
