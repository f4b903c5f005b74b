/*
 * Presses, drags and releases the mouse near the edge midpoints of two rectangles and checks when
 * a connector results. A press within reach of a port puts an XConnectTool on top of the
 * controller's tool stack and turns grid snapping off. A release on a port of the other shape adds
 * one edge through one undoable command; other releases, or a cancel, leave the page as it was.
 * However the connection ends, the tool leaves the top of the stack and snapping returns to its
 * earlier state.
 */
#include "editing/XConnectTool.h"

#include "editing/XCmdCreate.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "text/XTextTable.h"
#include "XToolFixture.h"

namespace {

class XConnectToolTest : public XToolFixture
{
protected:
    XConnectToolTest()
    {
        // The midpoint of this box's right edge is (180, 130), and that of the other box's left
        // edge is (300, 130). These are the two ports the tests aim at, so moving or resizing
        // either box means changing the mouse positions below.
        left = static_cast<XNodeFig*>(Add(XFig::rectType, 100, 100, 80, 60));
        right = static_cast<XNodeFig*>(Add(XFig::rectType, 300, 100, 80, 60));
    }

    XNodeFig* left;
    XNodeFig* right;
};

}  // namespace

TEST_F(XConnectToolTest, APressOnAPortOfAnUnselectedShapeStartsAConnectionInEitherMode)
{
    for (int mode : {XDefaultTool::selectMode, XDefaultTool::createMode}) {
        SCOPED_TRACE(mode);
        tool().SetMode(uint8_t(mode));
        selection().Clear();
        // One unit off the port at (180, 130) in both directions: a near hit is enough to start.
        Press(181, 131);
        // An assertion that stops the test, since the cast of the top tool below is valid only for
        // an XConnectTool.
        ASSERT_TRUE(controller.GetTools()->Top()->IsKindOf(XConnectTool::ClassInfo()));
        EXPECT_EQ(status.Last(), XString("拖动鼠标建立两个图形对象间的连接线"));
        EXPECT_FALSE(selection().IsSelected(left));
        // While connecting nothing snaps to the grid.
        EXPECT_FALSE(XEditContext::Get().IsSnapToGrid());
        Drag(243, 137);
        XFig* band = static_cast<XConnectTool*>(controller.GetTools()->Top())->GetNewFig();
        ASSERT_NE(band, nullptr);
        // With snapping off a coordinate still goes to an even number, halves up, so 243 becomes
        // 244. A ten-unit grid would have given 240.
        EXPECT_EQ(band->GetRect().GetRight(), 244);
        // Cancelling instead of releasing drops the band, so the next mode starts from the same
        // two figures.
        controller.CancelTool();
        EXPECT_TRUE(XEditContext::Get().IsSnapToGrid());
        EXPECT_EQ(FigCount(), 2);
    }
    tool().SetMode(XDefaultTool::selectMode);
}

TEST_F(XConnectToolTest, ReleasingOnAPortOfAnotherShapeMakesOneUndoableConnector)
{
    Press(180, 130);
    Drag(250, 140);
    // Released one unit off the port at (300, 130); the end point checked below is the port
    // itself, not the mouse position.
    Release(301, 129);
    ASSERT_EQ(FigCount(), 3);
    // A new figure goes to the tail of the list, which is the top of the stack. The cast is
    // checked on the next line before any edge member is used.
    auto* edge = static_cast<XEdgeFig*>(controller.GetFigs().GetTail()->item);
    ASSERT_TRUE(edge->IsKindOf(XEdgeFig::ClassInfo()));
    EXPECT_EQ(edge->GetStartFig(), left);
    EXPECT_EQ(edge->GetEndFig(), right);
    EXPECT_EQ(edge->GetStartPoint(), XPoint(180, 130));
    EXPECT_EQ(edge->GetEndPoint(), XPoint(300, 130));
    EXPECT_EQ(selection().GetCount(), 1);
    EXPECT_TRUE(selection().IsSelected(edge));
    ASSERT_EQ(history.GetUndoCount(), 1);
    EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdCreate::ClassInfo()));
    EXPECT_TRUE(XEditContext::Get().IsSnapToGrid());
    EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XConnectTool::ClassInfo()));

    history.Undo();
    EXPECT_EQ(FigCount(), 2);
    history.Redo();
    EXPECT_EQ(FigCount(), 3);
}

TEST_F(XConnectToolTest, ARefusedConnectionLeavesNoConnectorNoLineAndTheSnapSwitchAsItWas)
{
    struct Case
    {
        const char* name;
        XPoint release;
        // Run with both values, so that a tool which simply switched snapping on at the end would
        // fail the row that starts with it off.
        bool snapBefore;
    };
    // The last release point lies inside the right box (300 to 380 by 100 to 160) but 15 and 20
    // units away from its port at (300, 130), so being over a shape is not enough.
    const Case cases[] = {
        {"over empty canvas", {240, 300}, true},
        {"on the port it started from", {181, 131}, true},
        {"on the other shape away from its ports", {315, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XEditContext::Get().SetSnapToGrid(c.snapBefore);
        selection().Clear();
        Press(180, 130);
        Drag(c.release.x, c.release.y);
        Release(c.release.x, c.release.y);
        // The counts are absolute, so a figure or command left behind by one row would also fail
        // the rows after it.
        EXPECT_EQ(FigCount(), 2);
        EXPECT_EQ(history.GetUndoCount(), 0);
        EXPECT_EQ(selection().GetCount(), 0);
        EXPECT_EQ(XEditContext::Get().IsSnapToGrid(), c.snapBefore);
        EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XConnectTool::ClassInfo()));
    }
}

TEST_F(XConnectToolTest, APressOnAPortOfASelectedShapeDoesNotConnect)
{
    selection().Select(left, true);
    Press(180, 130);
    EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XConnectTool::ClassInfo()));
    Release(180, 130);
    // The shape is unselected from here on, so only this switch can keep the press from
    // connecting. It belongs to the shared context and is put back below; the checks in between
    // don't stop the test, so that line is reached.
    XEditContext::Get().SetAutoConnect(false);
    selection().Clear();
    Press(180, 130);
    EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XConnectTool::ClassInfo()));
    Release(180, 130);
    XEditContext::Get().SetAutoConnect(true);
    EXPECT_EQ(FigCount(), 2);
}
