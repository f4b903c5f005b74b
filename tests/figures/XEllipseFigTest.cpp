// The ellipse: hit inside the ellipse only, wherever it is drawn; its border point toward any point.
#include "figures/kinds/XEllipseFig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/XFigHolder.h"
#include "figures/XRecordingPainter.h"

TEST(XEllipseFig, ContainsPointsInsideTheEllipseWithOnePercentSlack)
{
    XHeldFig<XEllipseFig> fig = HoldFig(new XEllipseFig(0, 0, 100, 50));
    struct Case
    {
        double x, y;
        bool inside;
    };
    // 1.004 of the radius along the diagonal is within the slack, 1.01 is not.
    const double d = std::sqrt(0.5);
    // The centre is (50, 25) and the radii are 50 and 25. The corner point (1, 1) gives 0.98² +
    // 0.96² = 1.88, well outside. (50, -0.1) is also 1.004 radii out, like the accepted diagonal
    // point, but it lies above the box: the slack does not reach past the box.
    const Case cases[] = {
        {50, 0, true},      {0, 25, true},     {100, 25, true},   {50, 50, true},   {50, 25, true},
        {1, 1, false},      {99, 49, false},   {50, -0.1, false}, {101, 25, false},
        {50 + 50 * d * 1.004, 25 + 25 * d * 1.004, true},
        {50 + 50 * d * 1.01, 25 + 25 * d * 1.01, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fig->Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST(XEllipseFig, RotatedEllipseIsHitWhereItIsDrawn)
{
    XHeldFig<XEllipseFig> fig = HoldFig(new XEllipseFig(0, 0, 100, 20));
    fig->Rotate(90);  // about (50, 10): now upright, 20 wide and 100 tall
    // The turned ellipse covers x 40 to 60 and y -40 to 60. (50, -35) is inside only after the
    // turn, and (5, 10) was inside only before it, so a test against the unrotated box would fail
    // both checks.
    EXPECT_TRUE(fig->Contains(50, -35));
    EXPECT_FALSE(fig->Contains(5, 10));
    EXPECT_TRUE(fig->HitTest(50, 55));
}

TEST(XEllipseFig, FlatEllipseIsItsSegment)
{
    // With one radius zero, dividing by the radii has no usable result, so such an ellipse is hit
    // only on its line, here y = 10 from x = 0 to 100. Half a unit off is already a miss.
    XHeldFig<XEllipseFig> flat = HoldFig(new XEllipseFig(0, 10, 100, 0));
    EXPECT_TRUE(flat->Contains(30, 10));
    EXPECT_FALSE(flat->Contains(30, 10.5));
    XHeldFig<XEllipseFig> upright = HoldFig(new XEllipseFig(10, 0, 0, 100));
    EXPECT_TRUE(upright->Contains(10, 70));
    EXPECT_FALSE(upright->Contains(11, 70));
}

TEST(XEllipseFig, BorderPointLiesOnTheEllipseTowardThePoint)
{
    XHeldFig<XEllipseFig> fig = HoldFig(new XEllipseFig(0, 0, 100, 50));
    EXPECT_EQ(fig->GetBorderPoint(XPoint(50, -200)), XPoint(50, 0));
    EXPECT_EQ(fig->GetBorderPoint(XPoint(50, 300)), XPoint(50, 50));
    const XPoint right = fig->GetBorderPoint(XPoint(400, 25));
    EXPECT_NEAR(right.x, 100, 1e-9);
    EXPECT_NEAR(right.y, 25, 1e-9);
    const XPoint left = fig->GetBorderPoint(XPoint(-400, 25));
    EXPECT_NEAR(left.x, 0, 1e-9);
    // These points lie in different directions from the centre and none is on an axis. Dividing
    // the offsets by the radii 50 and 25 turns the ellipse into a unit circle, so the squares must
    // add up to 1. The opposite border point would pass that too, hence the check of the sign
    // below.
    for (XPoint toward : {XPoint(200, 200), XPoint(-80, -10), XPoint(60, -300)}) {
        const XPoint p = fig->GetBorderPoint(toward);
        const double dx = (p.x - 50) / 50;
        const double dy = (p.y - 25) / 25;
        EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-9);
        // On the side of the centre where `toward` is.
        EXPECT_GT((p.x - 50) * (toward.x - 50) + (p.y - 25) * (toward.y - 25), 0);
    }
}

TEST(XEllipseFig, DrawsTheEllipseInItsBox)
{
    XHeldFig<XEllipseFig> fig = HoldFig(new XEllipseFig(5, 6, 70, 80));
    XRecordingPainter painter;
    fig->Draw(painter);
    ASSERT_EQ(painter.Calls("DrawEllipse").size(), 1u);
    // The painter is given the corner and size of the box, not a centre and radii.
    EXPECT_EQ(painter.Calls("DrawEllipse")[0].args, (std::vector<double>{5, 6, 70, 80}));
    EXPECT_STREQ(fig->GetName().CStr(), "椭圆");
}
