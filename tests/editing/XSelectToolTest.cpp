/*
 * Checks selecting with the pointer: a press on empty space opens a rubber band, and a press on a
 * figure selects that figure. A plain press replaces the selection, while Shift or Ctrl adds to
 * it. The band repaints just the area it touches, and selecting leaves the undo history alone.
 */
#include "editing/XSelectTool.h"

#include "XToolFixture.h"

namespace {

using XSelectToolTest = XToolFixture;

}  // namespace

TEST_F(XSelectToolTest, ARubberBandSelectsTheFiguresInsideItInEitherDirection)
{
    XFig* a = Add(XFig::rectType, 10, 10, 20, 20);
    XFig* b = Add(XFig::rectType, 50, 10, 20, 20);
    XFig* c = Add(XFig::rectType, 200, 200, 20, 20);
    // It spans 90 to 130 while the band ends at 100, and a figure has to lie wholly inside to be
    // selected.
    XFig* across = Add(XFig::rectType, 90, 20, 40, 10);  // only partly inside the band

    struct Case
    {
        const char* name;
        XPoint from;
        XPoint to;
        int keys;
        bool cSelectedBefore;
        std::vector<XFig*> selected;
    };
    // The expected lists are in selection order: figures kept by Shift or Ctrl come first, then
    // those in the band in the order they were added, whichever way it was drawn. Equal start and
    // end points make a click.
    const Case cases[] = {
        {"left to right", {0, 0}, {100, 50}, noKeys, false, {a, b}},
        {"right to left", {100, 50}, {0, 0}, noKeys, false, {a, b}},
        {"bottom-left to top-right", {0, 50}, {100, 0}, noKeys, false, {a, b}},
        {"plain band drops the old selection", {0, 0}, {100, 50}, noKeys, true, {a, b}},
        {"Shift keeps it", {100, 50}, {0, 0}, shift, true, {c, a, b}},
        {"Ctrl keeps it", {0, 0}, {100, 50}, ctrl, true, {c, a, b}},
        {"a click on empty space clears", {150, 150}, {150, 150}, noKeys, true, {}},
        {"a Shift click on empty space keeps", {150, 150}, {150, 150}, shift, true, {c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        selection().Clear();
        if (k.cSelectedBefore) {
            selection().Select(c, true);
        }
        Press(k.from.x, k.from.y, k.keys);
        Drag((k.from.x + k.to.x) / 2, (k.from.y + k.to.y) / 2, k.keys);
        Drag(k.to.x, k.to.y, k.keys);
        Release(k.to.x, k.to.y, k.keys);
        const XList<XFig*> figs = selection().GetFigs();
        ASSERT_EQ(figs.Count(), int(k.selected.size()));
        int i = 0;
        for (XFig* fig : figs) {
            EXPECT_EQ(fig, k.selected[size_t(i++)]);
        }
        EXPECT_FALSE(selection().IsSelected(across));
    }
    EXPECT_EQ(history.GetUndoCount(), 0);
}

TEST_F(XSelectToolTest, TheBandIsPaintedOnlyWhereItChanges)
{
    Press(10, 10);
    // Reset after the press, so that just the repaints of the one motion are counted.
    view.areaCount = 0;
    view.repaintCount = 0;
    Drag(60, 40);
    EXPECT_EQ(view.areaCount, 1);
    EXPECT_EQ(view.repaintCount, 1);
    // The band from 10, 10 to 60, 40 is 50 by 30; with a margin of 3 on every side the area is 7,
    // 7, 56, 36.
    EXPECT_EQ(view.lastArea, XRect(7, 7, 56, 36));
    EXPECT_TRUE(tool().GetSelectTool().IsBanding());
    controller.CancelTool();
    EXPECT_FALSE(tool().GetSelectTool().IsBanding());
}

TEST_F(XSelectToolTest, AClickSelectsTheFigureAndCtrlOrShiftAddToTheSelection)
{
    XFig* a = Add(XFig::rectType, 10, 10, 40, 40);
    XFig* b = Add(XFig::rectType, 100, 10, 40, 40);
    Press(15, 15);
    Release(15, 15);
    EXPECT_TRUE(selection().IsSelected(a));
    Press(105, 15);
    Release(105, 15);
    EXPECT_FALSE(selection().IsSelected(a));
    EXPECT_TRUE(selection().IsSelected(b));
    // With Ctrl the first figure joins the second, where the plain click before it had dropped the
    // old selection.
    Press(15, 15, ctrl);
    Release(15, 15, ctrl);
    EXPECT_EQ(selection().GetCount(), 2);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(tool().GetStatusText(), XString(" "));
}
