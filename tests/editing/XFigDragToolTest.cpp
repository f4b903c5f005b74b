/*
 * Plays pointer presses, motions and releases into the editor's tools and checks what a drag of a
 * figure leaves behind. A press on a body moves the selection, a press on a handle resizes, and a
 * press on a port draws a connector. After the release the tests compare boxes, connector ends and
 * the undo history, then walk undo and redo to see that the geometry returns exactly. Presses
 * depend on the selection made before them, since a handle can be grabbed on a selected figure.
 * The loops over cases share one fixture, so each round must take its figures and undo steps away
 * before the next begins.
 */
#include "editing/XFigDragTool.h"

#include "editing/XCmdModify.h"
#include "editing/XCmdMove.h"
#include "editing/XEditActions.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XTextFig.h"
#include "support/StreamTestSupport.h"
#include "text/XTextTable.h"
#include "XToolFixture.h"

namespace {

using XFigDragToolTest = XToolFixture;

// One body drag: the pointer's path and where it must leave the figures. The release point is
// separate from the motions because it may differ from the last of them and then decides the
// result.
struct MoveCase
{
    const char* name;
    XPoint press;
    std::vector<XPoint> motions;
    XPoint release;
    double dx;          // where the figure ends up, relative to where it was
    double dy;
    int commands;       // recorded undo steps
};

}  // namespace

// Two figures are moved together so that the test also covers a selection of several. One drag
// must give one undo step however many motions and figures it has.
TEST_F(XFigDragToolTest, MovingTheBodyRecordsTheMoveMadeAndUndoesItExactly)
{
    // The offset keeps whole grid steps and drops the rest: a press at 115, 115 released at 144,
    // 126 is an offset of 29, 11 and moves by 20, 10. Going away and back still records a command,
    // because the figures did move on the way, while a motion of 3, 2 never leaves the first step
    // and records none.
    const MoveCase cases[] = {
        {"plain drag", {115, 115}, {{130, 120}, {145, 135}}, {145, 135}, 30, 20, 1},
        {"release away from the last motion", {115, 115}, {{130, 120}}, {171, 152}, 50, 30, 1},
        {"release between grid points snaps", {115, 115}, {{144, 126}}, {144, 126}, 20, 10, 1},
        {"drag away and back", {115, 115}, {{200, 220}, {300, 100}}, {118, 118}, 0, 0, 1},
        {"press and release without motion", {115, 115}, {}, {115, 115}, 0, 0, 0},
        {"motion within one grid step", {115, 115}, {{118, 117}}, {119, 116}, 0, 0, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        XFig* other = Add(XFig::rectType, 300, 300, 40, 40);
        // The other figure is selected first, so the Shift press below has to add the pressed one
        // to it. Without Shift the press would not give the two selected figures that the count
        // asserts.
        selection().Select(other, true);
        Press(c.press.x, c.press.y, shift);
        ASSERT_EQ(selection().GetCount(), 2);
        for (const XPoint& p : c.motions) {
            Drag(p.x, p.y);
        }
        Release(c.release.x, c.release.y);
        ExpectBox(rect, 100 + c.dx, 100 + c.dy, 80, 60);
        ExpectBox(other, 300 + c.dx, 300 + c.dy, 40, 40);
        ASSERT_EQ(history.GetUndoCount(), c.commands);
        // The drag tool must have left the top of the tool stack after the release, also when the
        // press was followed by no motion.
        EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XFigDragTool::ClassInfo()));
        if (c.commands > 0) {
            history.Undo();
            ExpectBox(rect, 100, 100, 80, 60);
            ExpectBox(other, 300, 300, 40, 40);
            history.Redo();
            ExpectBox(rect, 100 + c.dx, 100 + c.dy, 80, 60);
            // Ends on an undo so that the history holds no undo steps when the next case compares
            // its count with an absolute number.
            history.Undo();
        }
        Discard(rect);
        Discard(other);
    }
}

// One resize by a handle of a single figure, with the box it must end in. The press point chooses
// the handle.
struct HandleCase
{
    const char* name;
    XPoint press;               // on a handle of the box (100, 100, 80, 60)
    std::vector<XPoint> motions;
    XPoint release;
    XRect after;
    int commands;
};

TEST_F(XFigDragToolTest, DraggingAHandleRecordsOneModifyThatUndoesExactly)
{
    // The dragged corner goes to the nearest grid point: released at 221, 199 it lands at 220,
    // 200, which makes the box 120 by 100. The right middle handle ignores the vertical motion and
    // keeps the height of 60. Unlike a move, a resize that ends in the box it began with records
    // nothing.
    const HandleCase cases[] = {
        {"bottom-right corner", {180, 160}, {{190, 170}, {200, 190}}, {200, 190}, {100, 100, 100, 90}, 1},
        {"release away from the last motion", {180, 160}, {{190, 170}}, {221, 199}, {100, 100, 120, 100}, 1},
        {"top-left corner", {100, 100}, {{80, 90}}, {70, 80}, {70, 80, 110, 80}, 1},
        {"right middle", {180, 130}, {{210, 150}}, {210, 150}, {100, 100, 110, 60}, 1},
        {"away and back", {180, 160}, {{250, 250}}, {181, 161}, {100, 100, 80, 60}, 0},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.name);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        selection().Select(rect, true);
        Press(c.press.x, c.press.y);
        for (const XPoint& p : c.motions) {
            Drag(p.x, p.y);
        }
        Release(c.release.x, c.release.y);
        ExpectBox(rect, c.after.x, c.after.y, c.after.width, c.after.height);
        ASSERT_EQ(history.GetUndoCount(), c.commands);
        if (c.commands > 0) {
            // A handle drag is recorded as a modify command, which brings back the figure's
            // geometry on undo.
            EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdModify::ClassInfo()));
            history.Undo();
            ExpectBox(rect, 100, 100, 80, 60);
            history.Redo();
            ExpectBox(rect, c.after.x, c.after.y, c.after.width, c.after.height);
            history.Undo();
        }
        Discard(rect);
    }
}

// A resize wraps a text that fitted its box; its undo must fit it again, not leave it wrapped in the old box.
TEST_F(XFigDragToolTest, UndoingTheResizeOfAFittedTextFitsItAgainByteForByte)
{
    // The text is resized once directly and once through a group around it, because both ways end
    // its automatic fit and both undos have to bring that back.
    for (const bool inGroup : {false, true}) {
        SCOPED_TRACE(inGroup ? "the resize of a group holding the text" : "a handle of the text");
        auto* text = static_cast<XTextFig*>(XFigFactory::Instance().CreateFig(XTextFig::textType, 100, 100, 0, 0,
                                                                              true));
        text->SetText("一段会换行的文字 and a few words");
        controller.AddFig(text);
        ASSERT_TRUE(text->IsAutoSize());
        XFig* resized = text;
        if (inGroup) {
            XFig* other = Add(XFig::rectType, 100, 200, 40, 40);
            selection().Select(text, true);
            selection().Select(other, false);
            ASSERT_TRUE(XEditActions::Group(controller));
            // Grouping leaves the new group selected, so the first selected figure is the group
            // and the drag below takes its handle instead of the text's.
            resized = selection().GetFirstFig();
        }
        // Taken after the grouping, so the comparison below sees just what the resize and its undo
        // did to the text.
        const XByteArray before = Stored(*text);
        const XRect box = resized->GetRect();
        selection().Select(resized, true);
        // Grouping may already have put steps in the history, so the resize is counted from here.
        const int steps = history.GetUndoCount();
        // The press is on the middle of the right side, and the drag to half the width makes the
        // box too narrow for the text on one line.
        Press(box.x + box.width, box.y + box.height / 2);
        Drag(box.x + box.width / 2, box.y + box.height / 2);
        Release(box.x + box.width / 2, box.y + box.height / 2);
        ASSERT_EQ(history.GetUndoCount(), steps + 1);
        ASSERT_FALSE(text->IsAutoSize());
        EXPECT_GT(text->GetLines().size(), 1u) << "the narrower box wraps the text";

        history.Undo();
        EXPECT_TRUE(text->IsAutoSize());
        EXPECT_EQ(Stored(*text), before);
        history.Redo();
        EXPECT_FALSE(text->IsAutoSize());
        // Undoes whatever came before the resize as well. The text must still have its first
        // bytes, and the figures must be back on the page before they are discarded.
        while (history.GetUndoCount() > 0) {
            history.Undo();
        }
        EXPECT_EQ(Stored(*text), before);
        while (FigCount() > 0) {
            Discard(controller.GetFigs().GetHead()->item);
        }
    }
}

// The connector holds on to the shapes at both ends, so resizing one shape must move the end
// attached to it, and a single undo must restore shape and connector together.
TEST_F(XFigDragToolTest, ResizingAShapeTakesItsConnectorAlongAndUndoRestoresBoth)
{
    auto* left = static_cast<XNodeFig*>(Add(XFig::rectType, 100, 100, 80, 60));
    auto* right = static_cast<XNodeFig*>(Add(XFig::rectType, 300, 100, 80, 60));
    // Right port of the left shape to the left port of the right one.
    Press(180, 130);
    Drag(250, 130);
    Release(300, 130);
    ASSERT_EQ(FigCount(), 3);
    // The connector was added last, so it is at the tail of the figure list.
    auto* edge = static_cast<XEdgeFig*>(controller.GetFigs().GetTail()->item);
    ASSERT_TRUE(edge->IsKindOf(XEdgeFig::ClassInfo()));
    ASSERT_EQ(edge->GetStartFig(), left);
    ASSERT_EQ(edge->GetEndFig(), right);
    const XPoint startBefore = edge->GetStartPoint();

    // A new connector is selected after it is drawn. Selecting the shape instead gives it the
    // handles that the next press needs.
    selection().Select(left, true);
    Press(180, 160);          // bottom-right corner
    Drag(200, 200);
    Release(220, 220);
    ExpectBox(left, 100, 100, 120, 120);
    // The right port sits in the middle of the new right side.
    EXPECT_EQ(edge->GetStartPoint(), XPoint(220, 160));
    // One step for drawing the connector and one for the resize; the connector following the shape
    // adds none of its own.
    ASSERT_EQ(history.GetUndoCount(), 2);

    history.Undo();
    ExpectBox(left, 100, 100, 80, 60);
    EXPECT_EQ(edge->GetStartPoint(), startBefore);
    history.Redo();
    EXPECT_EQ(edge->GetStartPoint(), XPoint(220, 160));
}

TEST_F(XFigDragToolTest, MovingAShapeTakesItsConnectorAlongAndUndoPutsBothBack)
{
    Add(XFig::rectType, 100, 100, 80, 60);
    XFig* right = Add(XFig::rectType, 300, 100, 80, 60);
    Press(180, 130);
    // The connector is drawn without any motion in between: a press on one port and a release on
    // the other are enough.
    Release(300, 130);
    auto* edge = static_cast<XEdgeFig*>(controller.GetFigs().GetTail()->item);
    const XPoint endBefore = edge->GetEndPoint();

    // The pointer goes from 350, 150 to 380, 200, an offset of 30, 50, so the shape lands at 330,
    // 150. Its left port is then at 330, 150 + 60 / 2 = 180.
    Press(350, 150);
    Drag(380, 200);
    Release(380, 200);
    ExpectBox(right, 330, 150, 80, 60);
    EXPECT_EQ(edge->GetEndPoint(), XPoint(330, 180));
    history.Undo();
    ExpectBox(right, 300, 100, 80, 60);
    EXPECT_EQ(edge->GetEndPoint(), endBefore);
}

// A lock forbids changing the shape through its handles but does not hold the figure in its place.
TEST_F(XFigDragToolTest, AHandleOfALockedFigureIsRefusedWithTheWarning)
{
    XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
    rect->SetLocked(true);
    selection().Select(rect, true);
    Press(180, 160);
    Drag(220, 200);
    Release(220, 200);
    ExpectBox(rect, 100, 100, 80, 60);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_TRUE(status.Saw(XString("不能对加锁的图形进行修改")));
    // The refused press must not leave a drag tool on top, or the motion and release after it
    // would be taken as a drag.
    EXPECT_FALSE(controller.GetTools()->Top()->IsKindOf(XFigDragTool::ClassInfo()));

    // Its body still moves.
    Press(115, 115);
    Drag(135, 125);
    Release(135, 125);
    ExpectBox(rect, 120, 110, 80, 60);
}

TEST_F(XFigDragToolTest, EscapeDuringADragPutsEverythingBackAndRecordsNothing)
{
    struct Case
    {
        const char* name;
        XPoint press;
    };
    const Case cases[] = {{"body", {115, 115}}, {"handle", {180, 160}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XFig* rect = Add(XFig::rectType, 100, 100, 80, 60);
        selection().Select(rect, true);
        Press(c.press.x, c.press.y);
        // The offsets 47, 33 and 91, 12 are no whole grid steps, so a figure put back by a rounded
        // offset would miss its old box.
        Drag(c.press.x + 47, c.press.y + 33);
        Drag(c.press.x + 91, c.press.y + 12);
        // Turned on in the middle of the drag, so the check at the end can tell whether cancelling
        // or the late release changes the snap setting.
        XEditContext::Get().SetSnapToGrid(true);
        controller.CancelTool();
        ExpectBox(rect, 100, 100, 80, 60);
        // The button is still down when the drag is cancelled, so its release arrives afterwards
        // and must not move the figure or record a step.
        Release(c.press.x + 91, c.press.y + 12);
        ExpectBox(rect, 100, 100, 80, 60);
        EXPECT_EQ(history.GetUndoCount(), 0);
        EXPECT_TRUE(XEditContext::Get().IsSnapToGrid());
        Discard(rect);
    }
}

TEST_F(XFigDragToolTest, ASelectedConnectorDraggedOntoOtherPortsIsAttachedThereAndUndoRestoresIt)
{
    XFig* a = Add(XFig::rectType, 100, 100, 80, 60);
    Add(XFig::rectType, 300, 100, 80, 60);
    XFig* c = Add(XFig::rectType, 100, 300, 80, 60);
    XFig* d = Add(XFig::rectType, 300, 300, 80, 60);
    Press(180, 130);
    Release(300, 130);
    auto* edge = static_cast<XEdgeFig*>(controller.GetFigs().GetTail()->item);
    ASSERT_EQ(edge->GetStartFig(), a);
    const XPoint startBefore = edge->GetStartPoint();

    // Grab the connector's middle (it is selected after connecting) and drop it 200 lower: its ends land on the
    // ports of the lower pair.
    ASSERT_TRUE(selection().IsSelected(edge));
    Press(240, 130);
    Drag(240, 250);
    // The ends move down by 200: 180, 130 goes to 180, 330, the right port of the lower left
    // shape, and 300, 130 goes to 300, 330, the left port of the lower right one.
    Release(240, 330);
    EXPECT_EQ(edge->GetStartFig(), c);
    EXPECT_EQ(edge->GetEndFig(), d);
    // The hidden state used during a drag must be over once the connector is dropped, or it would
    // stay invisible.
    EXPECT_FALSE(edge->IsDragHidden());
    history.Undo();
    EXPECT_EQ(edge->GetStartFig(), a);
    EXPECT_EQ(edge->GetStartPoint(), startBefore);
}
