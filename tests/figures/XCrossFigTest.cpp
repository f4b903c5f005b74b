// The cross: twelve vertices, two handles held within the box, the standard ports, undo of the bar widths.
#include "figures/kinds/XCrossFig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XPortFig.h"

namespace {

XHeldFig<XCrossFig> NewCross(double x, double y, double w, double h)
{
    XHeldFig<XCrossFig> fig = HoldFig(new XCrossFig(x, y, w, h));
    fig->Initialize(0);
    return fig;
}

}  // namespace

TEST(XCrossFig, TwelveVerticesWithBarsAnEighthWideEachSide)
{
    XHeldFig<XCrossFig> fig = NewCross(0, 0, 80, 80);
    const std::vector<XPoint> expected{{0, 30},  {30, 30}, {30, 0},  {50, 0},  {50, 30}, {80, 30},
                                       {80, 50}, {50, 50}, {50, 80}, {30, 80}, {30, 50}, {1, 50}};
    ASSERT_EQ(fig->GetVertices().Count(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(fig->GetVertices()[i], expected[size_t(i)]) << "vertex " << i;
    }
    ASSERT_EQ(fig->GetControlHandleCount(), 2);
    EXPECT_EQ(fig->GetControlHandle(0), XPoint(30, 80));
    EXPECT_EQ(fig->GetControlHandle(1), XPoint(1, 50));
    EXPECT_EQ(fig->GetControlHandle(2), XPoint(0, 0));
    // The five ports of a box.
    EXPECT_EQ(fig->GetPorts().Count(), 5);
    EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), XPoint(40, 0));
    EXPECT_TRUE(fig->Contains(40, 5));
    EXPECT_FALSE(fig->Contains(5, 5));
}

TEST(XCrossFig, HandlesStayBetweenTheMiddleAndTheEdge)
{
    struct Case
    {
        int handle;
        double px, py;
        double halfWidth, halfHeight;
    };
    const Case cases[] = {
        {0, 20, 0, 20, 10},    // 20 left of the middle
        {0, 60, 0, 0, 10},     // beyond the middle: a bar of no width
        {0, -100, 0, 40, 10},  // beyond the left edge: the whole half width
        {1, 0, 55, 10, 15},    // 15 below the middle
        {1, 0, 10, 10, 0},     // above the middle
        {1, 0, 300, 10, 40},   // below the bottom edge
    };
    for (const Case& c : cases) {
        XHeldFig<XCrossFig> fig = NewCross(0, 0, 80, 80);
        fig->MoveControlHandle(c.handle, c.px, c.py);
        EXPECT_EQ(fig->GetArmHalfWidth(), c.halfWidth) << "handle " << c.handle << " at " << c.px << ", " << c.py;
        EXPECT_EQ(fig->GetArmHalfHeight(), c.halfHeight) << "handle " << c.handle << " at " << c.px << ", " << c.py;
        EXPECT_EQ(fig->GetControlHandle(0), XPoint(40 - c.halfWidth, 80));
        EXPECT_EQ(fig->GetControlHandle(1), XPoint(1, 40 + c.halfHeight));
    }
}

TEST(XCrossFig, ResizeKeepsTheBarWidthsAndIsNotSquared)
{
    XHeldFig<XCrossFig> fig = NewCross(0, 0, 80, 80);
    fig->SetRect(0, 0, 200, 100);
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 200, 100));
    EXPECT_EQ(fig->GetVertices()[2], XPoint(90, 0));
    EXPECT_EQ(fig->GetVertices()[0], XPoint(0, 40));
    EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), XPoint(100, 0));
}

TEST(XCrossFig, UndoGivesTheBarWidthsBackExactly)
{
    XHeldFig<XCrossFig> fig = NewCross(0, 0, 80, 80);
    fig->MoveControlHandle(0, 29.9, 0);
    // Moved, the bar widths measured again from the vertices would be off in the last bits.
    fig->Move(0.3, 0);
    const double width = fig->GetArmHalfWidth();
    const double height = fig->GetArmHalfHeight();
    std::unique_ptr<XGeomState> before(fig->SaveGeometry());
    fig->MoveControlHandle(0, 0, 0);
    fig->MoveControlHandle(1, 0, 80);
    fig->RestoreGeometry(before.get());
    EXPECT_EQ(fig->GetArmHalfWidth(), width);
    EXPECT_EQ(fig->GetArmHalfHeight(), height);
    std::unique_ptr<XGeomState> after(fig->SaveGeometry());
    EXPECT_TRUE(after->IsEqual(before.get()));
}
