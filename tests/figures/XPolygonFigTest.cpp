// The polygon kinds: every generator checked by the properties of its shape, the square lock, the vertex ports
// and their places after a resize, hits where the shape is drawn, undo of the vertices.
#include "figures/kinds/XPolygonFig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "figures/XConnObject.h"
#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/XRecordingPainter.h"
#include "figures/kinds/XPortFig.h"

namespace {

XHeldFig<XPolygonFig> NewPolygon(int type, double x, double y, double w, double h)
{
    XHeldFig<XPolygonFig> fig = HoldFig(new XPolygonFig(type, x, y, w, h));
    fig->Initialize(0);
    return fig;
}

double Dist(const XPoint& a, const XPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Averages the vertices `from`, `from + step` and so on. For evenly spaced points this is the
// centre of their circle. `from` must be a valid index, otherwise n stays 0 and the division gives
// NaN.
XPoint Mean(const XArray<XPoint>& points, int from, int step)
{
    XPoint sum(0, 0);
    int n = 0;
    for (int i = from; i < points.Count(); i += step, ++n) {
        sum = XPoint(sum.x + points[i].x, sum.y + points[i].y);
    }
    return XPoint(sum.x / n, sum.y / n);
}

// Vertices `from`, `from + step`, ... lie on one circle and are evenly spaced round it.
void ExpectRegular(const XArray<XPoint>& points, int from, int step, const char* what)
{
    const XPoint centre = Mean(points, from, step);
    const int n = points.Count() / step;
    const double radius = Dist(points[from], centre);
    // The first side is the measure for all others. The index is not wrapped here, so at least two
    // vertices must be selected; in the loop the modulo closes the ring from the last vertex back
    // to the first.
    const double side = Dist(points[from], points[from + step]);
    for (int k = 0; k < n; ++k) {
        const int i = from + k * step;
        EXPECT_NEAR(Dist(points[i], centre), radius, 1e-6) << what << " vertex " << i;
        EXPECT_NEAR(Dist(points[i], points[(i + step) % points.Count()]), side, 1e-6) << what << " side " << i;
    }
}

std::vector<std::string> PortNames(const XNodeFig& fig)
{
    std::vector<std::string> names;
    for (const XPortFig* port : fig.GetPorts()) {
        names.push_back(port->GetConnObject()->GetName().CStr());
    }
    return names;
}

struct RegularCase
{
    int type;
    int count;
};

}  // namespace

TEST(XPolygonFig, RegularPolygonsHaveEqualSidesOnOneCircleWithApexAndBaseOnTheBox)
{
    const RegularCase cases[] = {{10, 4}, {11, 5}, {12, 6}, {13, 7}, {14, 8}};
    for (const RegularCase& c : cases) {
        // The requested box is 100 by 60, and the figure squares it to the larger side. It
        // therefore reaches from y = 30 to 130, and its middle is at x = 20 + 50 = 70.
        XHeldFig<XPolygonFig> fig = NewPolygon(c.type, 20, 30, 100, 60);
        const XArray<XPoint>& points = fig->GetVertices();
        ASSERT_EQ(points.Count(), c.count) << "type " << c.type;
        ExpectRegular(points, 0, 1, fig->GetName().CStr());
        const XRect box = fig->GetRect();
        EXPECT_NEAR(box.y, 30, 1e-9) << "type " << c.type;
        EXPECT_NEAR(box.y + box.height, 130, 1e-9) << "type " << c.type;
        // Symmetric about the middle of the box.
        EXPECT_NEAR(Mean(points, 0, 1).x, 70, 1e-9) << "type " << c.type;
    }
}

TEST(XPolygonFig, PentagonIsBuiltInASquaredBoxWithItsPorts)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(11, 0, 0, 100, 60);
    const XArray<XPoint>& points = fig->GetVertices();
    EXPECT_EQ(points[0], XPoint(50, 0));
    EXPECT_NEAR(points[2].y, 100, 1e-9);
    EXPECT_NEAR(points[3].y, 100, 1e-9);
    EXPECT_EQ(PortNames(*fig), (std::vector<std::string>{"Port0", "Port1", "Port2", "Port3", "Port4", "CENTER"}));
    int i = 0;
    for (const XPortFig* port : fig->GetPorts()) {
        // Only the five vertex ports are tied to a vertex index. The sixth entry is the centre
        // port, which is checked after the loop.
        if (i < 5) {
            EXPECT_EQ(port->GetPosition(), points[i]);
            EXPECT_EQ(port->GetAnchor(), XPortAnchor::VERTEX);
            EXPECT_EQ(port->GetVertexIndex(), i);
        }
        ++i;
    }
    // The centre port sits in the middle of the squared 100 by 100 box; the requested height of 60
    // would have put it at y = 30.
    EXPECT_EQ(fig->GetPorts().GetTail()->item->GetPosition(), XPoint(50, 50));
}

TEST(XPolygonFig, StarInnerVerticesLieOnBothLinesAndTipsAreRegular)
{
    for (int type : {15, 16, 17}) {
        // Types 15, 16 and 17 give 5, 6 and 7 tips. Even indices are tips and odd ones the inner
        // vertices between them, which is why the regularity check steps by 2.
        const int tips = type - 10;
        XHeldFig<XPolygonFig> fig = NewPolygon(type, 0, 0, 120, 120);
        const XArray<XPoint>& p = fig->GetVertices();
        ASSERT_EQ(p.Count(), 2 * tips);
        ExpectRegular(p, 0, 2, fig->GetName().CStr());
        const int n2 = 2 * tips;
        for (int i = 0; i < tips; ++i) {
            // The inner vertex after tip i lies where the line from tip i to tip i + 2 crosses the
            // line from tip i - 1 to tip i + 1. With five tips, vertex 1 is on the lines p[0] to
            // p[4] and p[8] to p[2]; the modulo handles the wrap.
            const int j = (i + tips - 1) % tips;
            const XPoint inner = p[2 * i + 1];
            for (int line : {i, j}) {
                const XPoint a = p[2 * line];
                const XPoint b = p[(2 * line + 4) % n2];
                // The cross product divided by the length of the line is the distance of the inner
                // vertex from it, so the tolerance is in drawing units whatever the star's size.
                const double cross = (b.x - a.x) * (inner.y - a.y) - (b.y - a.y) * (inner.x - a.x);
                EXPECT_NEAR(cross / Dist(a, b), 0, 1e-6) << "type " << type << " inner " << 2 * i + 1;
            }
            // Inside the tips' circle.
            EXPECT_LT(Dist(inner, Mean(p, 0, 2)), Dist(p[0], Mean(p, 0, 2)));
        }
        EXPECT_EQ(p[0], XPoint(60, 0)) << "type " << type;
        // A port on each tip only, and the centre.
        std::vector<std::string> expected;
        for (int i = 0; i < n2; i += 2) {
            expected.push_back("Port" + std::to_string(i));
        }
        expected.push_back("CENTER");
        EXPECT_EQ(PortNames(*fig), expected);
    }
}

TEST(XPolygonFig, TrianglesDiamondAndApexSitOnTheBox)
{
    struct Case
    {
        int type;
        std::vector<XPoint> vertices;
    };
    // The vertices are compared in order, not just as a set, because vertex ports refer to them by
    // index.
    const Case cases[] = {
        {9, {{50, 0}, {100, 100}, {0, 100}}},
        {18, {{100, 0}, {100, 100}, {0, 100}}},
        {19, {{0, 0}, {100, 100}, {0, 100}}},
        {30, {{50, 0}, {100, 50}, {50, 100}, {0, 50}}},
    };
    for (const Case& c : cases) {
        XHeldFig<XPolygonFig> fig = NewPolygon(c.type, 0, 0, 100, 100);
        ASSERT_EQ(fig->GetVertices().Count(), int(c.vertices.size()));
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_EQ(fig->GetVertices()[int(i)], c.vertices[i]) << "type " << c.type << " vertex " << i;
        }
    }
}

TEST(XPolygonFig, TriangleKeepsItsShapeAndItsCentrePortMovesProportionally)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(9, 0, 0, 100, 100);
    const XPortFig* centre = fig->GetPorts().GetTail()->item;
    // The circumcentre, (w²/4 + h²) / 2h = 62.5 below the apex.
    EXPECT_EQ(centre->GetPosition(), XPoint(50, 62.5));
    EXPECT_EQ(centre->GetAnchor(), XPortAnchor::FREE);
    fig->SetRect(0, 0, 40, 100);
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 40, 100));
    EXPECT_EQ(fig->GetVertices()[0], XPoint(20, 0));
    EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), XPoint(20, 0));
    // The centre port is a free one, so it is scaled rather than recomputed: x goes from 50 to 20
    // and y stays 62.5 as the height is unchanged. The circumcentre of the new triangle would lie
    // at (400 + 10000) / 200 = 52.
    EXPECT_EQ(centre->GetPosition(), XPoint(20, 62.5));
}

namespace {

// A width or height of 0 in `requested` means that side keeps its current value, as when only one
// side is dragged. `side` is the height expected afterwards.
struct LockCase
{
    const char* what;
    int type;
    XRect requested;
    double side;
};

class PolygonSquareLock : public ::testing::TestWithParam<LockCase>
{
};

}  // namespace

TEST_P(PolygonSquareLock, ResizeKeepsTheSquareKindsSquare)
{
    const LockCase& c = GetParam();
    XHeldFig<XPolygonFig> fig = NewPolygon(c.type, 0, 0, 100, 100);
    const XRect before = fig->GetRect();
    // Requests are relative to the vertex bounds as a handle would make them.
    fig->SetRect(before.x, before.y, c.requested.width == 0 ? before.width : c.requested.width,
                 c.requested.height == 0 ? before.height : c.requested.height);
    const XRect after = fig->GetRect();
    EXPECT_NEAR(after.height, c.side, 1e-9) << c.what;
    // The height is checked for all kinds, as they reach from top to bottom of their box. The
    // width equals the side only for type 10; the free triangle, for one, ends up 40 wide and 100
    // high.
    if (c.type == 10) {
        EXPECT_NEAR(after.width, c.side, 1e-9);
    }
}

// The `what` text becomes part of the test's name, so it may hold only characters that GoogleTest
// accepts there and must be unique within the list.
INSTANTIATE_TEST_SUITE_P(
    XPolygonFig, PolygonSquareLock,
    ::testing::Values(LockCase{"HexagonRightSide", 12, {0, 0, 140, 0}, 140},
                      LockCase{"HexagonBottomSide", 12, {0, 0, 0, 70}, 70},
                      LockCase{"SquareCornerKeepsTheLarger", 10, {0, 0, 130, 90}, 130},
                      LockCase{"SquareCornerKeepsTheTaller", 10, {0, 0, 60, 150}, 150},
                      LockCase{"StarRightSide", 15, {0, 0, 50, 0}, 50},
                      LockCase{"TriangleIsFree", 9, {0, 0, 40, 100}, 100},
                      LockCase{"DiamondIsFree", 30, {0, 0, 0, 30}, 30}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.what); });

TEST(XPolygonFig, RotatedStarIsDrawnRotatedAndHitWhereItIsDrawn)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(15, 0, 0, 100, 100);
    // The star's top tip at (50, 0); turned 180 degrees about the middle it points down.
    EXPECT_TRUE(fig->Contains(50, 5));
    fig->Rotate(180);
    EXPECT_FALSE(fig->Contains(50, 5));
    // Rotating leaves the stored vertices alone, so vertex 0 still has y = 0 and the point tested
    // is (50, 90), within the tip that now points down. The old place (50, 5) has become the gap
    // between two other tips.
    EXPECT_TRUE(fig->Contains(50, fig->GetVertices()[0].y + 90));
    XRecordingPainter painter;
    fig->Draw(painter);
    const auto polygons = painter.Calls("DrawPolygon");
    ASSERT_EQ(polygons.size(), 1u);
    // The first argument is the number of points, five tips and five inner vertices. The polygon
    // is passed untransformed and turned by the painter's transform.
    EXPECT_EQ(polygons[0].args[0], 10);
    EXPECT_EQ(polygons[0].transform, fig->GetTransform());
    // The top tip's port is drawn turned with the shape.
    const XPoint tip = fig->GetPorts().GetHead()->item->GetCenterPoint();
    EXPECT_NEAR(tip.x, 50, 1e-9);
    EXPECT_NEAR(tip.y, 100, 1e-9);
}

TEST(XPolygonFig, MovingMovesVerticesAndPorts)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(12, 0, 0, 100, 100);
    const XPoint first = fig->GetVertices()[0];
    fig->Move(5, -3);
    EXPECT_EQ(fig->GetVertices()[0], XPoint(first.x + 5, first.y - 3));
    // The port must be moved once, together with its vertex; a second shift by another route would
    // leave the two apart.
    EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), fig->GetVertices()[0]);
}

TEST(XPolygonFig, TextRectOfRightTrianglesAndDiamond)
{
    // The right triangles give their text the quarter at the right angle, whose opposite corner
    // (50, 50) touches the long side. The diamond uses the middle half, whose corners such as (25,
    // 25) lie exactly on its edges. The square has its whole box.
    EXPECT_EQ(NewPolygon(18, 0, 0, 100, 100)->GetTextRect(), XRect(50, 50, 50, 50));
    EXPECT_EQ(NewPolygon(19, 0, 0, 100, 100)->GetTextRect(), XRect(0, 50, 50, 50));
    EXPECT_EQ(NewPolygon(30, 0, 0, 100, 100)->GetTextRect(), XRect(25, 25, 50, 50));
    EXPECT_EQ(NewPolygon(10, 0, 0, 100, 100)->GetTextRect(), XRect(0, 0, 100, 100));
}

TEST(XPolygonFig, BorderPointIsTheTopLeftCorner)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(14, 10, 20, 100, 100);
    // The point passed in has no influence: even from far to the lower right the answer is the top
    // left corner of the box.
    EXPECT_EQ(fig->GetBorderPoint(XPoint(500, 500)), XPoint(10, 20));
}

TEST(XPolygonFig, FlatBoxGivesNoNumberThatIsNotANumber)
{
    // With no width or height, any ratio of the two or division by the height turns into 0 / 0,
    // which is NaN and would spread to the bounds and ports. Each kind has to yield finite points
    // instead.
    for (int type : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 30}) {
        XHeldFig<XPolygonFig> fig = NewPolygon(type, 0, 0, 0, 0);
        for (int i = 0; i < fig->GetVertices().Count(); ++i) {
            EXPECT_TRUE(std::isfinite(fig->GetVertices()[i].x) && std::isfinite(fig->GetVertices()[i].y))
                << "type " << type;
        }
        for (const XPortFig* port : fig->GetPorts()) {
            EXPECT_TRUE(std::isfinite(port->GetPosition().y)) << "type " << type;
        }
    }
}

TEST(XPolygonFig, UndoPutsTheSavedVerticesBack)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(11, 0, 0, 100, 100);
    std::unique_ptr<XGeomState> before(fig->SaveGeometry());
    // This is a copy, not a reference, as a reference would follow the figure through the changes
    // below and make the comparison meaningless.
    const XArray<XPoint> saved = fig->GetVertices();
    fig->SetRect(0, 0, 200, 100);
    fig->Move(10, 10);
    fig->RestoreGeometry(before.get());
    ASSERT_EQ(fig->GetVertices().Count(), saved.Count());
    for (int i = 0; i < saved.Count(); ++i) {
        EXPECT_EQ(fig->GetVertices()[i], saved[i]);
    }
    EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), saved[0]);
    std::unique_ptr<XGeomState> again(fig->SaveGeometry());
    // The two states are separate objects saved at different times, so IsEqual has to compare
    // their contents. The move by a single unit below must then be enough to make them differ.
    EXPECT_TRUE(before->IsEqual(again.get()));
    fig->Move(1, 0);
    std::unique_ptr<XGeomState> moved(fig->SaveGeometry());
    EXPECT_FALSE(before->IsEqual(moved.get()));
}

TEST(XPolygonFig, CloneSharesNothingVisible)
{
    XHeldFig<XPolygonFig> fig = NewPolygon(13, 0, 0, 100, 100);
    XHeldFig<XFig> clone = HoldFig(fig->Clone());
    auto* copy = static_cast<XPolygonFig*>(clone.get());
    // Only the copy is moved. Shared vertices would shift the original's apex from (50, 0) to
    // (100, 0) as well.
    copy->Move(50, 0);
    EXPECT_EQ(fig->GetVertices()[0], XPoint(50, 0));
    EXPECT_EQ(copy->GetVertices()[0], XPoint(100, 0));
    EXPECT_EQ(copy->GetPorts().Count(), fig->GetPorts().Count());
}
