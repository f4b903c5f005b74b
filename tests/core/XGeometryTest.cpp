/*
 * Pins down the results of the free geometry functions with literal tables of inputs and expected
 * values. Points() builds each XArray, ExpectPolygonCases() runs one polygon against many probe
 * points, and the other tests loop over local case tables. Expected values are compared exactly,
 * apart from the one huge distance. The y axis points down, so "top" means the smaller y.
 */
#include "core/XGeometry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

XArray<XPoint> Points(std::initializer_list<XPoint> list)
{
    XArray<XPoint> points;
    for (const XPoint& p : list) {
        points.Append(p);
    }
    return points;
}

struct PolygonCase
{
    const char* what;
    double px, py;
    bool inside;
};

// The label and coordinates go into the failure message, since every row reports from the same
// EXPECT_EQ and its line alone would not tell which row failed.
void ExpectPolygonCases(const XArray<XPoint>& polygon, std::initializer_list<PolygonCase> cases)
{
    for (const PolygonCase& c : cases) {
        EXPECT_EQ(PointInPolygon(polygon, c.px, c.py), c.inside) << c.what << " (" << c.px << ", " << c.py << ")";
    }
}

}  // namespace

// 3e200 squared is 9e400, far above the double limit of about 1.8e308. The tolerance 1e186 is tiny
// beside 5e200, about 2e-15 of it.
TEST(XGeometry, DistanceSurvivesSquaresBeyondDoubleRange)
{
    EXPECT_EQ(Distance(3, 4), 5.0);
    EXPECT_EQ(Distance(-3, -4), 5.0);
    EXPECT_EQ(Distance(0, 0), 0.0);
    // dx * dx overflows a double here; the sum is formed in extended precision.
    EXPECT_NEAR(Distance(3e200, 4e200), 5e200, 1e186);
}

// Edges are half-open: a point on the smaller-x or smaller-y side counts as inside, one on the
// opposite side does not. Squares that share an edge therefore never both claim a point on it.
TEST(XGeometry, PointInSquareCountsLeftAndTopEdgesOnly)
{
    const XArray<XPoint> square = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ExpectPolygonCases(square, {
        {"centre", 5, 5, true},
        {"left edge", 0, 5, true},
        {"top edge", 5, 0, true},
        {"right edge", 10, 5, false},
        {"bottom edge", 5, 10, false},
        {"top-left corner: lower-y end of the right edge", 0, 0, true},
        {"top-right corner", 10, 0, false},
        {"bottom-left corner: upper-y end of the right edge", 0, 10, false},
        {"bottom-right corner", 10, 10, false},
        {"left of the box", -0.001, 5, false},
        {"right of the box", 10.001, 5, false},
        {"above the box", 5, -0.001, false},
        {"below the box", 5, 10.001, false},
    });
}

TEST(XGeometry, PointInPolygonWithSlantedEdges)
{
    const XArray<XPoint> parallelogram = Points({{2, 0}, {12, 0}, {10, 10}, {0, 10}});
    // At y = 5 the slanted sides cross at x = 1 and x = 11, so 0.5 and 11.5 lie just outside
    // although both are within the bounding box 0 to 12.
    ExpectPolygonCases(parallelogram, {
        {"inside", 6, 5, true},
        {"left of the slanted left edge", 0.5, 5, false},
        {"right of the slanted right edge", 11.5, 5, false},
        {"on the top edge", 5, 0, true},
        {"on the bottom edge", 5, 10, false},
    });
    // The vertex (5, 4) cuts a notch into the larger-y side. At y = 8 the outline is crossed at x
    // = 0, 1.67, 8.33 and 10, so x = 1 and x = 9 are inside while x = 5 falls in the gap.
    const XArray<XPoint> concave = Points({{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}});
    ExpectPolygonCases(concave, {
        {"in the notch", 5, 8, false},
        {"left prong", 1, 8, true},
        {"right prong", 9, 8, true},
        {"above the notch", 5, 2, true},
    });
}

// Two different shapes decide the result: the bounding box uses the exact points, the edge test
// uses coordinates cut to integers. A point must pass both to be inside.
TEST(XGeometry, PointInPolygonTestsAgainstTruncatedVertices)
{
    const XArray<XPoint> triangle = Points({{0.9, 0.9}, {10.9, 0.9}, {0.9, 10.9}});
    // The edges run through (0, 0), (10, 0) and (0, 10), while the box starts at 0.9. For (5.5,
    // 5.5) the sum 11 exceeds the truncated limit 10 but not the exact 11.8.
    ExpectPolygonCases(triangle, {
        // Inside the exact triangle, but beyond the truncated hypotenuse from (10, 0) to (0, 10).
        {"inside exact, outside truncated", 5.5, 5.5, false},
        {"inside both", 4, 4, true},
        // Inside the truncated triangle but outside the exact points' bounding box.
        {"left of the exact box", 0.5, 5, false},
        {"just inside the exact box", 0.95, 5, true},
    });
    // Truncation is toward zero, so negative coordinates move up and right.
    const XArray<XPoint> negative = Points({{-10.7, -10.7}, {-0.5, -10.7}, {-0.5, -0.5}, {-10.7, -0.5}});
    // The truncated square spans -10 to 0 and the exact box -10.7 to -0.5. The box rejects x =
    // -0.3 and the truncated edge rejects x = -10.3.
    ExpectPolygonCases(negative, {
        {"inside", -5, -5, true},
        {"between -0.5 and the truncated right edge 0", -0.3, -5, false},
        {"between -10.7 and the truncated left edge -10", -10.3, -5, false},
    });
}

TEST(XGeometry, PointInPolygonNeedsThreePoints)
{
    EXPECT_FALSE(PointInPolygon(XArray<XPoint>(), 0, 0));
    EXPECT_FALSE(PointInPolygon(Points({{0, 0}}), 0, 0));
    // (5, 5) lies right on the segment, yet two points enclose no area and the answer stays false.
    EXPECT_FALSE(PointInPolygon(Points({{0, 0}, {10, 10}}), 5, 5));
}

TEST(XGeometry, BoundingRectCoversEveryPoint)
{
    struct Case { XArray<XPoint> points; XRect expected; };
    // An empty list gives a zero rectangle at the origin, and one point gives a zero-size
    // rectangle at that point. In the third row x runs from -1 to 5 and y from -2 to 7, hence
    // width 6 and height 9.
    const Case cases[] = {
        {XArray<XPoint>(), XRect(0, 0, 0, 0)},
        {Points({{3, 4}}), XRect(3, 4, 0, 0)},
        {Points({{5, -2}, {-1, 7}, {2, 3}}), XRect(-1, -2, 6, 9)},
        {Points({{10, 10}, {20, 20}}), XRect(10, 10, 10, 10)},
    };
    for (const Case& c : cases) {
        const XRect r = BoundingRect(c.points);
        EXPECT_TRUE(r.IsEqual(c.expected)) << r.x << "," << r.y << "," << r.width << "," << r.height;
    }
}

TEST(XGeometry, OffsetPointsMovesEveryPointAndLeavesSharedCopiesAlone)
{
    const XArray<XPoint> original = Points({{1, 2}, {3, 4}});
    XArray<XPoint> moved = original;
    OffsetPoints(moved, 10, -1);
    // Reading through a const reference allows only const members to be called on the moved list
    // before its storage is compared below.
    const XArray<XPoint>& result = moved;
    ASSERT_EQ(result.Count(), 2);
    EXPECT_EQ(result[0], XPoint(11, 1));
    EXPECT_EQ(result[1], XPoint(13, 3));
    EXPECT_EQ(original[0], XPoint(1, 2));
    EXPECT_EQ(original[1], XPoint(3, 4));
    // The moved list stays shareable: a copy shares its storage.
    const XArray<XPoint> copy = moved;
    EXPECT_EQ(copy.Data(), result.Data());
}

TEST(XGeometry, ArrowHeadPointsLieBehindTheTipOnBothSides)
{
    struct Case { XPoint tip; double len, dx, dy, halfWidth, headLength; XPoint base, left, right; };
    // The direction is (dx, dy) / len, with len supplied by the caller. In the second row it is
    // (0.6, 0.8): base is the tip minus 5 times that, (0, 0), and left is base plus 5 times the
    // perpendicular (-0.8, 0.6), giving (-4, 3). Right mirrors left across the shaft.
    const Case cases[] = {
        {{10, 0}, 10, 10, 0, 3, 4, {6, 0}, {6, 3}, {6, -3}},
        {{3, 4}, 5, 3, 4, 5, 5, {0, 0}, {-4, 3}, {4, -3}},
        {{0, 0}, 2, 0, -2, 1, 1, {0, 1}, {1, 1}, {-1, 1}},
    };
    for (const Case& c : cases) {
        XPoint base;
        XPoint left;
        XPoint right;
        ArrowHeadPoints(c.tip, c.len, c.dx, c.dy, c.halfWidth, c.headLength, base, left, right);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}
