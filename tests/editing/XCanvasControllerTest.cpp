/*
 * Checks the controller that stands between a view and a drawing. Mouse events arrive in client
 * pixels, are moved by the view's scroll position, and then reach the tools and the figure under
 * the pointer; repaints, cursors and tooltips go back to a fake view that counts them. The tests
 * also cover who owns figures, tools and commands as they pass through the controller, and the
 * last group paints into a bitmap and reads single pixels. Controllers make themselves current in
 * the shared XEditContext, so the fixtures clear that pointer and tests that change other settings
 * put them back.
 */
#include "editing/XCanvasController.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "editing/XCmdManager.h"
#include "editing/XCommand.h"
#include "editing/XEditContext.h"
#include "editing/XToolStack.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigLayer.h"
#include "figures/XMouseEvent.h"
#include "figures/XPageLayer.h"
#include "XFakeView.h"
#include "XTestTool.h"

namespace {

// Counts the hover notifications it receives.
class XHoverFig : public XFig
{
public:
    XHoverFig(double x, double y, double w, double h, bool follows) : XFig(x, y, w, h), follows(follows) {}

    void OnMouseEnter(XMouseEvent& event) override { ++enters; }
    void OnMouseLeave(XMouseEvent& event) override { ++leaves; }
    // Fixed at construction. It decides whether the controller sends one enter per visit or a
    // fresh leave and enter on each motion.
    bool FollowsPointer() const override { return follows; }

    int enters = 0;
    int leaves = 0;

private:
    bool follows;
};

// Adds one to the test's counter when it is deleted, which shows who owns a command and when it
// dies. The counter has to outlive the command.
class XDeathCmd : public XCommand
{
public:
    explicit XDeathCmd(int* deaths) : XCommand("Death"), deaths(deaths) {}
    ~XDeathCmd() override { ++*deaths; }
    void Redo() override {}
    void Undo() override {}

private:
    int* deaths;  // owned by the test
};

class XCanvasControllerTest : public ::testing::Test
{
protected:
    XCanvasControllerTest()
    {
        controller.GetDrawing()->AddLayer(new XFigLayer(nullptr));
    }
    // Mouse events make the controller current in the shared context. Without this reset the
    // context would keep pointing at a controller that is destroyed with the fixture.
    ~XCanvasControllerTest() override { XEditContext::Get().SetCurrentController(nullptr); }

    void MoveTo(double x, double y)
    {
        XMouseEvent move(XMouseEvent::Move, x, y);
        controller.OnMouseMove(move);
    }

    // Declared before the controller, which is given its address: members are destroyed in reverse
    // order, so the view outlives the controller.
    XFakeView view;
    // The null argument means there is no command history, which the Execute test relies on.
    XCanvasController controller{&view, new XDrawing, nullptr};
};

}  // namespace

TEST_F(XCanvasControllerTest, HoverSendsOneEnterAndOneLeavePerVisitToAPlainFigure)
{
    auto* rect = new XHoverFig(100, 100, 50, 40, false);
    controller.GetDrawing()->AddFig(rect);

    struct Step
    {
        double x;
        double y;
        int enters;
        int leaves;
        int repaints;
    };
    // The counts are running totals, not changes per step. The rectangle covers 100 to 150 across
    // and 100 to 140 down, so (149, 139) is just inside it.
    const Step steps[] = {
        {10, 10, 0, 0, 0},     // empty canvas
        {20, 20, 0, 0, 0},     // still nothing under the pointer
        {120, 120, 1, 0, 1},   // onto the rectangle
        {125, 130, 1, 0, 1},   // inside it
        {149, 139, 1, 0, 1},
        {300, 300, 1, 1, 2},   // off it
        {310, 300, 1, 1, 2},
    };
    // Adding the figure is not part of the measurement, so counting starts here.
    view.repaintCount = 0;
    for (const Step& s : steps) {
        MoveTo(s.x, s.y);
        EXPECT_EQ(rect->enters, s.enters) << s.x << ", " << s.y;
        EXPECT_EQ(rect->leaves, s.leaves) << s.x << ", " << s.y;
        EXPECT_EQ(view.repaintCount, s.repaints) << s.x << ", " << s.y;
    }
}

TEST_F(XCanvasControllerTest, HoverRenewsAFigureThatFollowsThePointerOnEveryMotion)
{
    auto* node = new XHoverFig(100, 100, 50, 40, true);
    controller.GetDrawing()->AddFig(node);
    view.repaintCount = 0;

    MoveTo(120, 120);
    EXPECT_EQ(node->enters, 1);
    EXPECT_EQ(node->leaves, 0);
    MoveTo(121, 120);
    MoveTo(122, 120);
    // Three motions inside give three enters. The second and third each send a leave first, which
    // makes two leaves, yet each motion costs one repaint and not two.
    EXPECT_EQ(node->enters, 3);
    EXPECT_EQ(node->leaves, 2);
    EXPECT_EQ(view.repaintCount, 3);
    MoveTo(300, 300);
    // Going off the figure sends the last leave, so enters and leaves balance at three. Further
    // motion over empty canvas repaints nothing.
    EXPECT_EQ(node->leaves, 3);
    EXPECT_EQ(view.repaintCount, 4);
    MoveTo(301, 300);
    EXPECT_EQ(view.repaintCount, 4);
}

TEST_F(XCanvasControllerTest, HoverMovesFromOneFigureToTheNext)
{
    auto* left = new XHoverFig(0, 0, 50, 50, false);
    // Starts at 50.5 so that the two figures do not share the edge at x = 50.
    auto* right = new XHoverFig(50.5, 0, 50, 50, false);
    controller.GetDrawing()->AddFig(left);
    controller.GetDrawing()->AddFig(right);
    MoveTo(25, 25);
    // Goes straight from one figure to the other with no stop on empty canvas, so a single motion
    // has to send both the leave and the enter.
    MoveTo(75, 25);
    EXPECT_EQ(left->leaves, 1);
    EXPECT_EQ(right->enters, 1);
    EXPECT_EQ(controller.GetHoverFig(), right);
}

TEST_F(XCanvasControllerTest, ListenersReceiveCanvasCoordinatesAndHoverUsesThem)
{
    XTestTool::Log log;
    auto* tool = new XTestTool("tool", &log);
    controller.SetTool(tool);
    // With the scroll position set below, the pointer at (105, 105) means (405, 255) on the
    // canvas, inside this figure. The unshifted point would miss it, so the enter shows that hover
    // uses canvas coordinates.
    auto* rect = new XHoverFig(400, 250, 20, 20, false);
    controller.GetDrawing()->AddFig(rect);
    view.scrollX = 300;
    view.scrollY = 150;

    XMouseEvent down(XMouseEvent::Down, 10, 10);
    controller.OnMouseDown(down);
    XMouseEvent move(XMouseEvent::Move, 105, 105);
    controller.OnMouseMove(move);
    XMouseEvent up(XMouseEvent::Up, 0, 0);
    controller.OnMouseUp(up);
    XMouseEvent click(XMouseEvent::DoubleClick, 1, 2);
    controller.OnMouseDoubleClick(click);

    ASSERT_EQ(log.size(), 4u);
    const double expected[][2] = {{310, 160}, {405, 255}, {300, 150}, {301, 152}};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_DOUBLE_EQ(log[i].x, expected[i][0]) << log[i].what;
        EXPECT_DOUBLE_EQ(log[i].y, expected[i][1]) << log[i].what;
    }
    EXPECT_EQ(rect->enters, 1);
}

TEST_F(XCanvasControllerTest, EveryEntryPointMakesTheControllerCurrent)
{
    using Entry = void (XCanvasController::*)(XMouseEvent&);
    // All four methods get the same kind of event, as what matters here is which one is called.
    const Entry entries[] = {&XCanvasController::OnMouseDown, &XCanvasController::OnMouseUp,
                             &XCanvasController::OnMouseMove, &XCanvasController::OnMouseDoubleClick};
    for (Entry entry : entries) {
        // Cleared before each call, so an earlier entry point cannot make a later one pass.
        XEditContext::Get().SetCurrentController(nullptr);
        XMouseEvent event(XMouseEvent::Move, 0, 0);
        (controller.*entry)(event);
        EXPECT_EQ(XEditContext::Get().GetCurrentController(), &controller);
    }
}

TEST_F(XCanvasControllerTest, TooltipShowsTheHoveredFigureTextWhenItAsksForIt)
{
    // Has a tooltip text but does not ask for it to be shown, so hovering over it has to clear the
    // tooltip and not replace it.
    auto* quiet = new XFig(0, 0, 50, 50);
    quiet->SetTooltip("quiet");
    auto* shown = new XFig(100, 0, 50, 50);
    shown->SetTooltip("方框");
    shown->SetShowTooltip(true);
    controller.GetDrawing()->AddFig(quiet);
    controller.GetDrawing()->AddFig(shown);

    MoveTo(120, 20);
    EXPECT_EQ(view.tooltip, XString("方框"));
    MoveTo(125, 20);
    EXPECT_EQ(view.tooltipCount, 1);  // the same text is not shown again on every motion
    MoveTo(20, 20);
    EXPECT_EQ(view.tooltip, XString());
    MoveTo(120, 20);
    // The tooltip is also cleared when the pointer leaves for empty canvas, not just when it
    // reaches another figure.
    MoveTo(300, 200);
    EXPECT_EQ(view.tooltip, XString());
}

TEST_F(XCanvasControllerTest, RemovingTheHoveredFigureForgetsIt)
{
    auto* rect = new XHoverFig(0, 0, 50, 50, false);
    controller.AddFig(rect);
    MoveTo(10, 10);
    ASSERT_EQ(controller.GetHoverFig(), rect);

    view.repaintCount = 0;
    controller.RemoveFig(rect);
    EXPECT_EQ(controller.GetHoverFig(), nullptr);
    EXPECT_EQ(view.repaintCount, 1);
    // Removal gives up the drawing's reference without deleting the figure. The test can therefore
    // still read its counters, and has to release it at the end.
    EXPECT_EQ(rect->GetRefCount(), 0);
    MoveTo(20, 20);
    // A removed figure gets no leave, neither on removal nor on the next motion.
    EXPECT_EQ(rect->leaves, 0);
    rect->Release();
}

TEST_F(XCanvasControllerTest, AFigureDroppedFromTheLayerBehindTheControllersBackIsNotTold)
{
    auto* rect = new XHoverFig(0, 0, 50, 50, false);
    controller.AddFig(rect);
    MoveTo(10, 10);
    // Holds a reference of the test's own, so the figure can still be read after the drawing has
    // dropped it.
    rect->IncRef();
    controller.GetDrawing()->RemoveFig(rect);
    // The controller was not told of the removal and finds out on this motion: it forgets the
    // figure without sending it a leave.
    MoveTo(100, 100);
    EXPECT_EQ(rect->leaves, 0);
    EXPECT_EQ(controller.GetHoverFig(), nullptr);
    rect->Release();
}

TEST_F(XCanvasControllerTest, AddFigAddsToTheCurrentLayerAndRepaints)
{
    auto* fig = new XFig(1, 2, 3, 4);
    view.repaintCount = 0;
    controller.AddFig(fig);
    EXPECT_EQ(view.repaintCount, 1);
    // The drawing's reference is the only one, so the caller hands the figure over with AddFig.
    EXPECT_EQ(fig->GetRefCount(), 1);
    EXPECT_EQ(controller.GetFigs().Count(), 1);
    EXPECT_EQ(controller.FigAt(2, 3), fig);
    EXPECT_EQ(controller.FigAt(XPoint(50, 50)), nullptr);
}

TEST_F(XCanvasControllerTest, RefreshingAnAreaOrAFigureRepaintsOnlyThatAreaInClientPixels)
{
    // Lives on the stack and is never added to the drawing; RefreshFig needs nothing but its area.
    XFig fig(100, 80, 10, 20);
    view.scrollX = 30;
    view.scrollY = 40;
    view.repaintCount = 0;
    // Grown by one this is (49, 59, 7, 8), and taking off the scroll position (30, 40) gives (19,
    // 19, 7, 8).
    controller.Refresh(XRect(50, 60, 5, 6));
    EXPECT_EQ(view.areaCount, 1);
    // Grown by a pixel each way for antialiased edges, moved by the scroll position.
    EXPECT_EQ(view.lastArea, XRect(19, 19, 7, 8));
    controller.RefreshFig(&fig);
    EXPECT_EQ(view.areaCount, 2);
    // The figure's area holds its box with room for pen, handles, ports and arrow heads.
    EXPECT_LE(view.lastArea.x, 70 - XCanvasController::figMargin);
    EXPECT_LE(view.lastArea.y, 40 - XCanvasController::figMargin);
    EXPECT_GE(view.lastArea.GetRight(), 80 + XCanvasController::figMargin);
    EXPECT_GE(view.lastArea.GetBottom(), 60 + XCanvasController::figMargin);
    // A null figure is ignored: the repaint count stays at the two area repaints.
    controller.RefreshFig(nullptr);
    EXPECT_EQ(view.repaintCount, 2);
    controller.Refresh();
    EXPECT_EQ(view.repaintCount, 3);
    EXPECT_EQ(view.areaCount, 2);
}

TEST_F(XCanvasControllerTest, SetToolPushesOnceAndHandsTheToolThisController)
{
    XTestTool::Log log;
    auto* tool = new XTestTool("tool", &log);
    controller.SetTool(tool);
    // Setting the tool that is already on top takes no second reference, and the null further down
    // leaves the stack as it was.
    controller.SetTool(tool);
    EXPECT_EQ(tool->GetRefCount(), 1);
    EXPECT_EQ(tool->GetController(), &controller);
    EXPECT_EQ(controller.GetTools()->Top(), tool);
    controller.SetTool(nullptr);
    EXPECT_EQ(controller.GetTools()->Top(), tool);
}

TEST_F(XCanvasControllerTest, ResetToolLeavesAnUnfinishedTopToolOnTheStack)
{
    XTestTool::Log log;
    auto* busy = new XTestTool("busy", &log);
    controller.SetTool(busy);
    controller.SetCursorLocked(true);
    controller.ResetTool();
    EXPECT_TRUE(controller.GetTools()->Contains(busy));
    // The cursor lock is lifted even though the unfinished tool stays.
    EXPECT_FALSE(controller.IsCursorLocked());
}

TEST_F(XCanvasControllerTest, ResetToolDropsAFinishedTopToolAndKeepsTheDefaultToolOnce)
{
    XTestTool::Log log;
    int deaths = 0;
    XTool* defaultTool = XEditContext::Get().GetTool();
    // The default tool belongs to the shared context and outlives this controller. Its count is
    // read before the first reset, so the check at the end covers all four of them.
    const int defaultRefs = defaultTool->GetRefCount();
    auto* done = new XTestTool("done", &log, &deaths);
    done->finished = true;
    controller.SetTool(done);
    controller.ResetTool();
    // The stack held the last reference to the finished tool, so taking it off deletes it.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(controller.GetTools()->Top(), defaultTool);
    EXPECT_EQ(controller.GetTools()->GetTools().Count(), 1);

    // Resetting over the default tool itself, finished or not, leaves its reference count where it was.
    for (int i = 0; i < 3; ++i) {
        controller.ResetTool();
    }
    EXPECT_EQ(defaultTool->GetRefCount(), defaultRefs);
    EXPECT_EQ(controller.GetTools()->GetTools().Count(), 1);
}

TEST_F(XCanvasControllerTest, ExecuteHandsTheCommandToTheDocumentsHistory)
{
    int deaths = 0;
    // Declared after the counter and so destroyed before it: a command still in the history can
    // count its own deletion.
    XCmdManager history;
    {
        // The inner block ends this controller while the history lives on. The command must
        // survive that, as it now belongs to the history.
        XCanvasController recording(&view, new XDrawing, &history);
        recording.Execute(new XDeathCmd(&deaths));
        EXPECT_EQ(history.GetUndoCount(), 1);
        EXPECT_TRUE(history.IsModified());
    }
    EXPECT_EQ(deaths, 0);

    // With no history nothing could ever undo or delete it.
    controller.Execute(new XDeathCmd(&deaths));
    EXPECT_EQ(deaths, 1);
}

TEST_F(XCanvasControllerTest, TheViewHoldsThePointerFromPressToRelease)
{
    XMouseEvent down(XMouseEvent::Down, 10, 10);
    controller.OnMouseDown(down);
    EXPECT_TRUE(view.held);
    // Far outside any figure or page, as happens when a drag leaves the window; the hold must last
    // until the release.
    XMouseEvent move(XMouseEvent::Move, 900, 900);
    controller.OnMouseMove(move);
    EXPECT_TRUE(view.held);
    XMouseEvent up(XMouseEvent::Up, 900, 900);
    controller.OnMouseUp(up);
    EXPECT_FALSE(view.held);
}

TEST_F(XCanvasControllerTest, SnapUsesTheEditContextGrid)
{
    XEditContext& context = XEditContext::Get();
    // The grid settings are shared by all tests, so they are saved here and put back at the end.
    // The checks between are EXPECT, which go on after a failure, so the restoring lines still
    // run.
    const double grid = context.GetGridSize();
    const bool snap = context.IsSnapToGrid();
    context.SetGridSize(16);
    context.SetSnapToGrid(true);
    XPoint p(23.9, -24);
    controller.Snap(p);
    // With a grid of 16, 23.9 is 1.49 steps and rounds to 16. The value -24 is exactly -1.5 steps
    // and goes up to -16, not down to -32.
    EXPECT_EQ(p, XPoint(16, -16));
    context.SetSnapToGrid(false);
    XPoint q(7.2, -3.1);
    controller.Snap(q);
    // Turning the grid off does not leave a point as it was given: both coordinates still move up,
    // 7.2 to 8 and -3.1 to -2.
    EXPECT_EQ(q, XPoint(8, -2));
    context.SetGridSize(grid);
    context.SetSnapToGrid(snap);
}

TEST_F(XCanvasControllerTest, ALockedCursorStaysAsItIs)
{
    view.cursorCount = 0;
    controller.SetCursor(2);
    EXPECT_EQ(view.cursorCount, 1);
    controller.SetCursorLocked(true);
    controller.SetCursor(4);
    // The locked call is dropped before it reaches the view, so the count does not change.
    EXPECT_EQ(view.cursorCount, 1);
}

TEST_F(XCanvasControllerTest, AToolGivenTheControllerShowsItsCursor)
{
    XTestTool::Log log;
    auto* tool = new XTestTool("tool", &log);
    tool->cursorId = 16;
    view.cursorCount = 0;
    controller.SetTool(tool);
    EXPECT_EQ(view.cursorCount, 1);
    // Once the tool has its controller, a later change of cursor goes through it to the view as
    // well.
    tool->SetCursor(2);
    EXPECT_EQ(view.cursorCount, 2);
}

namespace {

// Runs each paint test once per render mode, with the same expected pixels, so the modes must
// agree at the probed points.
class XCanvasPaintTest : public ::testing::TestWithParam<int>
{
protected:
    XCanvasPaintTest()
    {
        // Kept so that the destructor can put it back; the render mode is shared with all other
        // tests.
        renderMode = XEditContext::Get().GetRenderMode();
        XEditContext::Get().SetRenderMode(GetParam());
        page = new XPageLayer;
        page->SetPageSize(200, 150);
        // The paper covers 50 to 250 across and 40 to 190 down. The figure starts at x = 300, on
        // the desk beside it, so paper and figure can be probed apart.
        page->SetPageOrigin(50, 40);
        controller.GetDrawing()->AddLayer(page);
        controller.GetDrawing()->AddLayer(new XFigLayer(nullptr));
        auto* fig = new XFig(300, 60, 40, 30);
        fig->SetFill(XFill(XColour(255, 0, 0)));
        fig->SetPen(XPen(XColour(255, 0, 0)));
        controller.GetDrawing()->AddFig(fig);
    }
    ~XCanvasPaintTest() override
    {
        XEditContext::Get().SetRenderMode(renderMode);
        XEditContext::Get().SetCurrentController(nullptr);
    }

    wxImage PaintWindow()
    {
        wxBitmap bitmap(400, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            // Blue is none of the expected colours, so a probed point that the controller fails to
            // paint shows up as an error.
            dc.SetBackground(*wxBLUE_BRUSH);
            dc.Clear();
            // The inner block ends the memory DC before the bitmap is converted, because a bitmap
            // should not be read while it is still selected into a DC.
            controller.PaintWindow(dc);
        }
        return bitmap.ConvertToImage();
    }

    static XColour At(const wxImage& image, int x, int y)
    {
        return XColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    XFakeView view;
    XCanvasController controller{&view, new XDrawing, nullptr};
    XPageLayer* page;  // owned by the drawing
    int renderMode;
};

}  // namespace

TEST_P(XCanvasPaintTest, PaintsDeskShadowPaperAndFiguresOverTheWholeClientArea)
{
    const wxImage image = PaintWindow();
    EXPECT_EQ(At(image, 5, 5), XPageLayer::defaultDeskColour);
    EXPECT_EQ(At(image, 395, 295), XPageLayer::defaultDeskColour);
    // The point is (253, 193): 3 below the paper's bottom edge at 190, where the shadow falls.
    EXPECT_EQ(At(image, 55 + 200 - 2, 40 + 150 + 3), XPageLayer::paperShadowColour);
    EXPECT_EQ(At(image, 58, 48), XColour(255, 255, 255));
    EXPECT_EQ(At(image, 320, 75), XColour(255, 0, 0));
}

TEST_P(XCanvasPaintTest, TheScrollPositionShiftsThePicture)
{
    view.scrollX = 20;
    view.scrollY = 10;
    const wxImage image = PaintWindow();
    EXPECT_EQ(At(image, 320 - 20, 75 - 10), XColour(255, 0, 0));
    // This is (325, 65) in the window and (345, 75) on the canvas, 5 past the figure's right edge
    // at 340. If scrolling were ignored, the point would lie inside the figure and be red.
    EXPECT_EQ(At(image, 345 - 20, 75 - 10), XPageLayer::defaultDeskColour);
}

TEST_P(XCanvasPaintTest, PrintingPaintsTheFiguresWithoutThePage)
{
    wxBitmap bitmap(400, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        // Yellow must still be there afterwards at a desk point and at a paper point, which shows
        // that Paint leaves the page out where PaintWindow draws it.
        dc.SetBackground(*wxYELLOW_BRUSH);
        dc.Clear();
        controller.Paint(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(At(image, 5, 5), XColour(255, 255, 0));
    EXPECT_EQ(At(image, 58, 48), XColour(255, 255, 0));
    EXPECT_EQ(At(image, 320, 75), XColour(255, 0, 0));
}

// Each value is passed to the fixture through GetParam.
INSTANTIATE_TEST_SUITE_P(RenderModes, XCanvasPaintTest, ::testing::Values(XEditContext::RenderPlain, XEditContext::RenderCairo));
