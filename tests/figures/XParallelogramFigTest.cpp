// The parallelogram: its offset handle to either side, the outline filling the box it is given, undo.
#include "figures/kinds/XParallelogramFig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XPortFig.h"

namespace {

XHeldFig<XParallelogramFig> NewParallelogram(double x, double y, double w, double h)
{
    XHeldFig<XParallelogramFig> fig = HoldFig(new XParallelogramFig(x, y, w, h));
    // Argument 0 sets up the figure with its ports. The preview test passes 1 instead and gets
    // none.
    fig->Initialize(0);
    return fig;
}

std::vector<XPoint> Vertices(const XPolygonFig& fig)
{
    std::vector<XPoint> out;
    for (int i = 0; i < fig.GetVertices().Count(); ++i) {
        out.push_back(fig.GetVertices()[i]);
    }
    return out;
}

}  // namespace

TEST(XParallelogramFig, TopEdgeIsShiftedByAnEighthOfTheWidth)
{
    XHeldFig<XParallelogramFig> fig = NewParallelogram(0, 0, 80, 40);
    EXPECT_EQ(fig->GetOffset(), 10);
    // The offset is 80 / 8 = 10. The vertices run top left, top right, bottom right, bottom left,
    // and only the top edge is shifted, so the bounds grow to 80 + 10 = 90.
    EXPECT_EQ(Vertices(*fig), (std::vector<XPoint>{{10, 0}, {90, 0}, {80, 40}, {0, 40}}));
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 90, 40));
    EXPECT_EQ(fig->GetPorts().Count(), 5);
    ASSERT_EQ(fig->GetControlHandleCount(), 1);
    EXPECT_EQ(fig->GetControlHandle(0), XPoint(10, 0));
    // There is one handle, so index 1 is out of range and is answered with (0, 0).
    EXPECT_EQ(fig->GetControlHandle(1), XPoint(0, 0));
}

TEST(XParallelogramFig, HandleMovesTheTopEdgeToEitherSideAndThePortsFollow)
{
    struct Case
    {
        double px;
        double offset;
        XRect box;
    };
    // The base stays at 0 to 80. With an offset of -25 the top edge runs from -25 to 55, so the
    // box starts at -25 and is 105 wide. The last case shows that the offset is not limited by the
    // width.
    const Case cases[] = {
        {30, 30, {0, 0, 110, 40}},
        {0, 0, {0, 0, 80, 40}},
        {-25, -25, {-25, 0, 105, 40}},
        {-500, -500, {-500, 0, 580, 40}},
    };
    for (const Case& c : cases) {
        XHeldFig<XParallelogramFig> fig = NewParallelogram(0, 0, 80, 40);
        // The handle moves only sideways: the y of 17 is ignored and the handle stays at y = 0.
        fig->MoveControlHandle(0, c.px, 17);
        EXPECT_EQ(fig->GetOffset(), c.offset) << "handle at " << c.px;
        EXPECT_EQ(fig->GetControlHandle(0), XPoint(c.offset, 0));
        EXPECT_EQ(fig->GetRect(), c.box) << "handle at " << c.px;
        EXPECT_EQ(fig->GetPorts().GetHead()->item->GetPosition(), fig->GetVertices()[0]);
    }
}

TEST(XParallelogramFig, OutlineFillsTheBoxWhicheverWayItLeans)
{
    XHeldFig<XParallelogramFig> right = NewParallelogram(0, 0, 80, 40);
    right->SetRect(100, 50, 200, 60);
    EXPECT_EQ(right->GetRect(), XRect(100, 50, 200, 60));
    XHeldFig<XParallelogramFig> left = NewParallelogram(0, 0, 80, 40);
    left->MoveControlHandle(0, -20, 0);
    left->SetRect(100, 50, 200, 60);
    EXPECT_EQ(left->GetRect(), XRect(100, 50, 200, 60));
    // The offset of -20 is kept, not scaled with the box. The top edge starts at the box's left
    // side, 100, so the bottom left vertex stands 20 further right at 120, on the bottom edge 50 +
    // 60 = 110.
    EXPECT_EQ(left->GetVertices()[3], XPoint(120, 110));
}

TEST(XParallelogramFig, UndoTakesTheOffsetFromTheRestoredVertices)
{
    XHeldFig<XParallelogramFig> fig = NewParallelogram(0, 0, 80, 40);
    std::unique_ptr<XGeomState> before(fig->SaveGeometry());
    // Two changes follow the snapshot, one to the offset and one to the box, and a single restore
    // must undo both. The offset can be read back from the vertices as 10 - 0 = 10.
    fig->MoveControlHandle(0, -30, 0);
    fig->SetRect(0, 0, 300, 100);
    fig->RestoreGeometry(before.get());
    EXPECT_EQ(fig->GetOffset(), 10);
    EXPECT_EQ(Vertices(*fig), (std::vector<XPoint>{{10, 0}, {90, 0}, {80, 40}, {0, 40}}));
}

TEST(XParallelogramFig, LibraryPreviewKeepsItsBox)
{
    XHeldFig<XParallelogramFig> fig = HoldFig(new XParallelogramFig(1, 1, 22, 22));
    fig->Initialize(1);
    // Here the lean stays inside the requested 22 by 22 box, whereas the figures above grow beyond
    // their width by the offset.
    EXPECT_EQ(fig->GetRect(), XRect(1, 1, 22, 22));
    EXPECT_TRUE(fig->GetPorts().IsEmpty());
}
