/*
 * Draws figures with the mouse in create mode and checks the box, selection, history and ownership
 * that result. The draw tool holds the unfinished figure from the press until the release, when an
 * XCmdCreate takes it into the history and the tool lets go of it. Cancelling, or making another
 * controller current, deletes the figure with nothing recorded. The tests take references of their
 * own so that they can look at a figure after undo or abandonment.
 */
#include "editing/XDrawTool.h"

#include "editing/XCmdCreate.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XTextFig.h"
#include "XToolFixture.h"

namespace {

using XDrawToolTest = XToolFixture;

constexpr int ellipseType = 2;

}  // namespace

TEST_F(XDrawToolTest, DrawingByDragOrClickMakesOneUndoableFigure)
{
    struct Case
    {
        const char* name;
        int type;
        XPoint press;
        // Drag positions between press and release; empty for a plain click.
        std::vector<XPoint> motions;
        XPoint release;
        XRect box;
    };
    // Corners are snapped to the ten-unit grid: (43, 47) becomes (40, 50) and (101, 88) becomes
    // (100, 90), which gives a box of 60 by 40 whichever corner comes first. In the first row the
    // release (41, 52) also snaps to (40, 50), so there is no extent and the figure gets the 32 by
    // 32 click size. The second ellipse takes its size from the release at (50, 80), not from the
    // last motion at (30, 30).
    const Case cases[] = {
        {"rectangle by click", XFig::rectType, {43, 47}, {}, {41, 52}, {40, 50, 32, 32}},
        {"rectangle by drag", XFig::rectType, {43, 47}, {{70, 70}}, {101, 88}, {40, 50, 60, 40}},
        {"rectangle dragged up and left", XFig::rectType, {101, 88}, {{70, 70}}, {43, 47}, {40, 50, 60, 40}},
        {"ellipse by click", ellipseType, {10, 10}, {}, {10, 10}, {10, 10, 32, 32}},
        {"ellipse released away from the last motion", ellipseType, {10, 10}, {{30, 30}}, {50, 80}, {10, 10, 40, 70}},
        {"text by click", XTextFig::textType, {100, 100}, {}, {100, 100}, {100, 100, 32, 32}},
        {"line by drag", XLineFig::lineType, {100, 100}, {{150, 120}}, {160, 140}, {100, 100, 60, 40}},
    };
    tool().SetMode(XDefaultTool::createMode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool().GetDrawTool().SetFigType(c.type);
        Press(c.press.x, c.press.y);
        for (const XPoint& p : c.motions) {
            Drag(p.x, p.y);
        }
        Release(c.release.x, c.release.y);
        // Exactly one, because each row ends with its figure undone. The head is therefore the
        // figure just drawn.
        ASSERT_EQ(FigCount(), 1);
        XFig* fig = controller.GetFigs().GetHead()->item;
        EXPECT_EQ(fig->GetType(), c.type);
        ExpectBox(fig, c.box.x, c.box.y, c.box.width, c.box.height);
        EXPECT_EQ(fig->GetCenter(), XPoint(c.box.x + c.box.width / 2, c.box.y + c.box.height / 2));
        EXPECT_TRUE(selection().IsSelected(fig));
        // Still one in later rows: the earlier command was undone, and recording a new one drops
        // it from the redo list.
        ASSERT_EQ(history.GetUndoCount(), 1);
        EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdCreate::ClassInfo()));
        EXPECT_EQ(tool().GetDrawTool().GetNewFig(), nullptr);

        // Keeps the pointer usable while undo takes the figure off the page.
        fig->IncRef();
        history.Undo();
        EXPECT_EQ(FigCount(), 0);
        EXPECT_FALSE(selection().IsSelected(fig));
        history.Redo();
        EXPECT_EQ(FigCount(), 1);
        // Leaves the page empty for the next row.
        history.Undo();
        // The command that held it falls out of the history with the next one; then only this test holds it.
        fig->Release();
    }
}

TEST_F(XDrawToolTest, TheStatusLineNamesTheFigureBeingDrawn)
{
    tool().SetMode(XDefaultTool::createMode);
    Press(10, 10);
    // The first text is checked, not the last, as later events may report more. No figure type is
    // set here, so the test relies on the rectangle being the type in force.
    EXPECT_EQ(status.texts.front(), XString("拖动鼠标画矩形"));
    Release(50, 50);
}

TEST_F(XDrawToolTest, AnAbandonedFigureIsDeletedAndNothingIsRecorded)
{
    struct Case
    {
        const char* name;
        // Takes both controllers so that one signature serves both ways of abandoning; the lambdas
        // capture nothing and so convert to a plain function pointer.
        void (*abandon)(XCanvasController& drawingOne, XCanvasController& other);
    };
    const Case cases[] = {
        {"Escape", [](XCanvasController& one, XCanvasController&) { one.CancelTool(); }},
        {"another controller made current",
         [](XCanvasController&, XCanvasController& other) { XEditContext::Get().SetCurrentController(&other); }},
    };
    XFakeView otherView;
    // Shares the history with the first controller, so a command recorded through either would
    // show in the undo count.
    XCanvasController second(&otherView, new XDrawing, &history);
    tool().SetMode(XDefaultTool::createMode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row leaves the other controller current, and drawing has to start on the
        // first one.
        XEditContext::Get().SetCurrentController(&controller);
        Press(10, 10);
        Drag(60, 60);
        XFig* drawn = tool().GetDrawTool().GetNewFig();
        ASSERT_NE(drawn, nullptr);
        // Taken before the figure is abandoned; without it the count below would be read from a
        // deleted object.
        drawn->IncRef();
        c.abandon(controller, second);
        // Only this test's reference is left: nothing else holds the figure.
        EXPECT_EQ(drawn->GetRefCount(), 1);
        EXPECT_FALSE(selection().IsSelected(drawn));
        EXPECT_EQ(tool().GetDrawTool().GetNewFig(), nullptr);
        // Drops the last reference, which deletes the figure.
        drawn->Release();
        EXPECT_EQ(FigCount(), 0);
        EXPECT_EQ(history.GetUndoCount(), 0);
    }
    // The second controller and its view are locals about to be destroyed, so the context must not
    // stay pointed at them.
    XEditContext::Get().SetCurrentController(nullptr);
}
