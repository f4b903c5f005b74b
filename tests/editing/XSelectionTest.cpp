/*
 * Checks the selection against a real controller, drawing, layer and command history, with a fake
 * view in place of the window. Selecting a figure gives it one set of handles, and through these
 * sets the selection answers hit tests, passes on pointer events, paints and resizes. Listeners
 * are told once per change, whatever the number of figures in it. A figure that leaves the page
 * must leave the selection too, because the selection keeps pointers to it. A handle drag has to
 * be started, moved and finished in that order to reach the history as one command.
 */
#include "editing/XSelection.h"

#include <gtest/gtest.h>

#include "editing/XBoxHandles.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XCmdModify.h"
#include "editing/XEditContext.h"
#include "editing/XHitInfo.h"
#include "editing/XLineHandles.h"
#include "editing/XSelectionEvent.h"
#include "editing/XSelectionListener.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XArrowFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "figures/kinds/XRectFig.h"
#include "figures/XRecordingPainter.h"
#include "text/XTextTable.h"
#include "XFakeView.h"

namespace {

// Counts the notifications and keeps the number of figures in the last one; a last count of -1
// means it was never told.
class XCountingListener : public XSelectionListener
{
public:
    void OnSelectionChanged(const XSelectionEvent& event) override
    {
        ++count;
        lastCount = event.figs.Count();
    }

    int count = 0;
    int lastCount = -1;
};

// Counts the pointer events that reach it.
class XEventFig : public XFig
{
public:
    XEventFig(double x, double y, double w, double h) : XFig(x, y, w, h) {}

    // Only counts, and leaves the event as it came.
    void OnMouseDown(XMouseEvent& event) override { ++downs; }
    void OnMouseDoubleClick(XMouseEvent& event) override { ++doubleClicks; }

    int downs = 0;
    int doubleClicks = 0;
};

// The page that each test starts from: one empty layer, an empty selection and a listener already
// attached to it.
class XSelectionTest : public ::testing::Test
{
protected:
    XSelectionTest()
    {
        layer = new XFigLayer(nullptr);
        controller.GetDrawing()->AddLayer(layer);
        selection()->AddListener(&listener);
    }
    ~XSelectionTest() override
    {
        // The edit context is shared by all tests. It must not keep a pointer to this test's
        // controller, which dies right after this body, nor pass a handle mode on to the next
        // test.
        XEditContext::Get().SetCurrentController(nullptr);
        XEditContext::Get().SetHandleMode(0);
    }

    XSelection* selection() { return controller.GetSelection(); }

    // A plain box figure on the page.
    XFig* AddRect(double x, double y, double w, double h)
    {
        auto* fig = new XFig(x, y, w, h);
        controller.AddFig(fig);
        return fig;
    }

    XFakeView view;
    XCmdManager history;
    // Declared after the view and the history because it is given pointers to both: members are
    // destroyed in reverse order, so those two outlive the controller.
    XCanvasController controller{&view, new XDrawing, &history};
    XFigLayer* layer = nullptr;  // owned by the drawing
    XCountingListener listener;
};

}  // namespace

TEST_F(XSelectionTest, SelectWithClearOnThreeFiguresLeavesOneHandleSetAndTellsOnce)
{
    XFig* a = AddRect(0, 0, 20, 20);
    XFig* b = AddRect(40, 0, 20, 20);
    XFig* c = AddRect(80, 0, 20, 20);
    XList<XFig*> all;
    all.Append(a);
    all.Append(b);
    all.Append(c);
    selection()->SelectAll(all, true);
    ASSERT_EQ(selection()->GetCount(), 3);
    // Forgets the notification from selecting all three, so the count below belongs to the next
    // call alone.
    listener.count = 0;

    selection()->Select(b, true);

    EXPECT_EQ(selection()->GetCount(), 1);
    EXPECT_EQ(selection()->GetFirstFig(), b);
    // Dropping two figures and keeping the third is one change, not one notification for clearing
    // and another for selecting.
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.lastCount, 1);
}

TEST_F(XSelectionTest, SelectingASelectedFigureAgainNeverAddsASecondHandleSet)
{
    XFig* a = AddRect(0, 0, 20, 20);
    XFig* b = AddRect(40, 0, 20, 20);
    XList<XFig*> both;
    both.Append(a);
    both.Append(b);
    // Lists the second figure twice, which must still give it one entry in the selection.
    XList<XFig*> twice;
    twice.Append(b);
    twice.Append(a);
    twice.Append(b);

    struct Case
    {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer and get the
        // figures as arguments.
        void (*act)(XSelection* s, XFig* a, const XList<XFig*>& both, const XList<XFig*>& twice);
        int count;
        int notifications;
    };
    // Adding what is already selected changes nothing and tells nobody. A call that clears first
    // tells once, even where the same two figures end up selected.
    const Case cases[] = {
        {"select again", [](XSelection* s, XFig* a, const XList<XFig*>&, const XList<XFig*>&) { s->Select(a, false); },
         2, 0},
        {"select again clearing", [](XSelection* s, XFig* a, const XList<XFig*>&, const XList<XFig*>&) { s->Select(a, true); },
         1, 1},
        {"select all again", [](XSelection* s, XFig*, const XList<XFig*>& both, const XList<XFig*>&) { s->SelectAll(both, false); },
         2, 0},
        {"rubber band over a listed-twice figure",
         [](XSelection* s, XFig*, const XList<XFig*>&, const XList<XFig*>& twice) { s->SelectAll(twice, false); }, 2, 0},
        {"select all clearing, listed twice",
         [](XSelection* s, XFig*, const XList<XFig*>&, const XList<XFig*>& twice) { s->SelectAll(twice, true); }, 2, 1},
    };
    for (const Case& c : cases) {
        // Puts both figures back, since a case may have left one of them selected.
        selection()->SelectAll(both, true);
        listener.count = 0;
        c.act(selection(), a, both, twice);
        EXPECT_EQ(selection()->GetCount(), c.count) << c.name;
        EXPECT_EQ(listener.count, c.notifications) << c.name;
        // Counts how often the figure is in the selection, which the total alone would not show.
        int setsOfA = 0;
        for (XFig* fig : selection()->GetFigs()) {
            setsOfA += fig == a ? 1 : 0;
        }
        EXPECT_EQ(setsOfA, 1) << c.name;
    }
}

TEST_F(XSelectionTest, EveryChangeTellsEachListenerOnce)
{
    XFig* a = AddRect(0, 0, 20, 20);
    XFig* b = AddRect(40, 0, 20, 20);
    XCountingListener other;
    selection()->AddListener(&other);
    selection()->AddListener(&listener);  // already there: still told once

    selection()->Select(a, true);
    selection()->Select(b, false);
    selection()->Deselect(a);
    selection()->Deselect(a);  // no longer selected: no change
    selection()->Clear();
    selection()->Clear();      // empty already: still told

    // Five calls tell: two selects, the first deselect and both clears. The repeated deselect is
    // silent.
    EXPECT_EQ(listener.count, 5);
    EXPECT_EQ(other.count, 5);
    // This listener is a local that dies at the end of the test, before the selection does, so it
    // has to be taken off first.
    selection()->RemoveListener(&other);
}

TEST_F(XSelectionTest, HitInfoOverSeveralFiguresOffersMovingThemAll)
{
    XFig* a = AddRect(0, 0, 20, 20);
    XFig* b = AddRect(40, 0, 20, 20);
    selection()->Select(a, true);
    selection()->Select(b, false);

    XHitInfo over;
    // The point is inside the second figure. With several figures selected the hit offers a move
    // of them all, not a handle of the one below the pointer.
    selection()->HitInfo(50, 10, over);
    EXPECT_EQ(over.handle, -1);
    EXPECT_EQ(over.cursorId, 13);
    EXPECT_STREQ(over.statusText.CStr(), "拖动鼠标移动所选择的图形");

    XHitInfo empty;
    // Nothing lies under the pointer here, so the hit falls back to cursor 0 and a status text of
    // one space, although the selection is not empty.
    selection()->HitInfo(300, 300, empty);
    EXPECT_EQ(empty.handle, -1);
    EXPECT_EQ(empty.cursorId, 0);
    EXPECT_STREQ(empty.statusText.CStr(), " ");

    selection()->Clear();
    XHitInfo none;
    // A value the selection would not set itself shows that an empty selection leaves the hit as
    // it was passed in.
    none.cursorId = 42;
    selection()->HitInfo(10, 10, none);
    EXPECT_EQ(none.cursorId, 42);
}

TEST_F(XSelectionTest, BoundsOfRotatedFiguresAreTheUnionOfTheirUnrotatedBoxes)
{
    XFig* a = AddRect(0, 0, 20, 10);
    XFig* b = AddRect(40, 30, 20, 10);
    a->Rotate(45);
    b->Rotate(90);
    // With nothing selected the bounds are a zero rectangle.
    EXPECT_EQ(selection()->GetBounds(), XRect(0, 0, 0, 0));
    selection()->Select(a, true);
    selection()->Select(b, false);
    // The boxes count as they were before the rotation: the second one ends at 40 + 20 = 60 and 30
    // + 10 = 40, which gives 60 by 40 from the origin.
    EXPECT_EQ(selection()->GetBounds(), XRect(0, 0, 60, 40));
}

// Each way a figure can leave the page deselects it before the figure can die, so that nothing the selection
// keeps points at freed memory (an address sanitizer build reports any use of it).
TEST_F(XSelectionTest, EveryWayOffThePageDeselectsTheFigure)
{
    // The levels at which a figure can be taken off the page. The selection has to hear of it from
    // each, not just from the controller at the top.
    enum Way
    {
        ByController,
        ByDrawing,
        ByLayer,
        ByRemovingAll,
    };
    const Way ways[] = {ByController, ByDrawing, ByLayer, ByRemovingAll};
    for (Way way : ways) {
        XFig* kept = AddRect(100, 100, 20, 20);
        XFig* removed = AddRect(0, 0, 20, 20);
        selection()->Select(removed, true);
        selection()->Select(kept, false);
        kept->IncRef();  // survives RemoveAllFigs
        listener.count = 0;

        switch (way) {
        case ByController: controller.RemoveFig(removed); break;
        case ByDrawing: controller.GetDrawing()->RemoveFig(removed); break;
        case ByLayer: layer->RemoveFig(removed); break;
        case ByRemovingAll: layer->RemoveAllFigs(); break;
        }
        EXPECT_FALSE(selection()->IsSelected(removed)) << way;
        // At least one, because removing all takes two selected figures off the page and may tell
        // more than once.
        EXPECT_GE(listener.count, 1) << way;
        removed->Release();  // nothing else holds it: it dies here

        // From here on the removed figure is gone, and painting, hit testing and pointer events
        // each go through what the selection still holds.
        XRecordingPainter painter;
        selection()->PaintHandles(painter);
        XHitInfo hit;
        selection()->HitInfo(10, 10, hit);
        EXPECT_FALSE(selection()->Contains(10, 10)) << way;
        // A loop instead of a count, because removing all takes the kept figure off the page as
        // well.
        for (XFig* fig : selection()->GetFigs()) {
            EXPECT_EQ(fig, kept) << way;
        }
        XMouseEvent press(XMouseEvent::Down, 10, 10);
        controller.OnMouseDown(press);
        XMouseEvent release(XMouseEvent::Up, 10, 10);
        controller.OnMouseUp(release);

        // Leaves the selection and the page empty for the next way.
        selection()->Clear();
        controller.RemoveFig(kept);
        kept->Release();
    }
}

TEST_F(XSelectionTest, EachKindGetsTheHandleSetItIsEditedWith)
{
    struct Case
    {
        int type;
        // Whether the kind is edited by its points, with line handles, or by its bounding box.
        bool pointBased;
    };
    const Case cases[] = {
        {XFig::rectType, false}, {2, false}, {4, false}, {12, false}, {15, false}, {20, false}, {22, false},
        {29, false}, {30, false}, {XLineFig::lineType, true}, {XPolylineFig::polylineType, true},
        {XArrowFig::single45Type, true}, {XArrowFig::double60Type, true},
    };
    for (const Case& c : cases) {
        XFig* fig = XFigFactory::Instance().CreateFig(c.type, 10, 10, 60, 40, true);
        ASSERT_NE(fig, nullptr) << c.type;
        XFigHandles* set = XSelection::MakeHandles(fig);
        // Both types are tested, so a kind that got neither set, or a set of another type, would
        // fail as well.
        EXPECT_EQ(dynamic_cast<XLineHandles*>(set) != nullptr, c.pointBased) << c.type;
        EXPECT_EQ(dynamic_cast<XBoxHandles*>(set) != nullptr, !c.pointBased) << c.type;
        EXPECT_EQ(set->GetFig(), fig);
        // The set belongs to the caller and still refers to the figure, so it is deleted before
        // the figure is released.
        delete set;
        fig->Release();
    }
}

TEST_F(XSelectionTest, PointerEventsReachTheSelectedFiguresThroughTheirHandleSets)
{
    auto* fig = new XEventFig(0, 0, 20, 20);
    controller.AddFig(fig);
    // Far outside the figure's box of 0 to 20, so nothing but being selected can bring an event
    // from here to it.
    XMouseEvent press(XMouseEvent::Down, 300, 300);
    controller.OnMouseDown(press);
    EXPECT_EQ(fig->downs, 0);

    selection()->Select(fig, true);
    XMouseEvent again(XMouseEvent::Down, 300, 300);
    controller.OnMouseDown(again);
    XMouseEvent twice(XMouseEvent::DoubleClick, 10, 10);
    controller.OnMouseDoubleClick(twice);
    // The press at 300, 300 arrives once the figure is selected, without the pointer being over
    // it. The count stays at 1 because the double click is counted separately.
    EXPECT_EQ(fig->downs, 1);
    EXPECT_EQ(fig->doubleClicks, 1);
}

TEST_F(XSelectionTest, AHandleDragReachesTheHistoryAsOneCommandThatUndoes)
{
    XFig* fig = AddRect(0, 0, 100, 50);
    selection()->Select(fig, true);
    XHitInfo hit;
    selection()->HitInfo(100, 50, hit);
    // The corner is at 100, 50 in a box of that size, so the hit names the bottom-right handle
    // that the drags below go on using.
    ASSERT_EQ(hit.handle, XBoxHandles::BottomRight);

    selection()->StartHandleDrag();
    // Both drags name the same press point, 100, 50, because each gives the whole way from the
    // press. The width ends at 150, from the last drag alone, and not at 180, the sum of the two.
    selection()->DragHandle(130, 70, 100, 50, hit);
    selection()->DragHandle(150, 80, 100, 50, hit);
    selection()->FinishHandleDrag();

    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 150, 80));
    // Finishing records the difference between the start and the end, so the box between the two
    // drags is no undo step.
    ASSERT_EQ(history.GetUndoCount(), 1);
    EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdModify::ClassInfo()));
    history.Undo();
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 100, 50));
    history.Redo();
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 150, 80));
}

TEST_F(XSelectionTest, AHandleDragEndingWhereItStartedRecordsNothing)
{
    XFig* fig = AddRect(0, 0, 100, 50);
    selection()->Select(fig, true);
    XHitInfo hit;
    selection()->HitInfo(100, 50, hit);
    selection()->StartHandleDrag();
    selection()->DragHandle(130, 70, 100, 50, hit);
    // Back to the press point, so the box is again 100 by 50 and finishing finds no difference to
    // record.
    selection()->DragHandle(100, 50, 100, 50, hit);
    selection()->FinishHandleDrag();
    EXPECT_EQ(history.GetUndoCount(), 0);
    // Without a start there is nothing to record either.
    selection()->FinishHandleDrag();
    EXPECT_EQ(history.GetUndoCount(), 0);
}

TEST_F(XSelectionTest, HandlesArePaintedAfterTheFiguresAndLeaveThePainterPlain)
{
    XFig* fig = AddRect(10, 10, 100, 50);
    // A rotation makes the handles need a transform while they are painted, which gives the last
    // check something to find.
    fig->Rotate(30);
    XRecordingPainter empty;
    selection()->PaintHandles(empty);
    EXPECT_TRUE(empty.calls.empty());

    selection()->Select(fig, true);
    XRecordingPainter painter;
    selection()->PaintHandles(painter);
    EXPECT_EQ(painter.Calls("DrawRectangle").size(), 1u + 8u);
    // The transform must be back to the identity, or whatever is painted next would come out
    // rotated.
    EXPECT_EQ(painter.GetTransform(), XMatrix());
}
