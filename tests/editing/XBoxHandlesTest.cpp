/*
 * Checks how the handles around a figure are placed, found under the pointer, dragged and painted.
 * Most drag tests take the same path: a handle's point goes through the figure's full transform,
 * HitInfo turns the shown point into a hit, StartDrag marks the press, and Drag changes the
 * figure, whose geometry is then read back. Whether corners resize or rotate depends on the handle
 * mode in the shared XEditContext, so tests that need rotate mode set it through a scope object.
 * Painting is checked against the calls kept by a recording painter.
 */
#include "editing/XBoxHandles.h"

#include <gtest/gtest.h>

#include "editing/XEditContext.h"
#include "editing/XHitInfo.h"
#include "figures/XFig.h"
#include "figures/XFigHolder.h"
#include "figures/XRecordingPainter.h"
#include "figures/kinds/XCrossFig.h"
#include "figures/kinds/XParallelogramFig.h"
#include "figures/kinds/XRoundRectFig.h"

namespace {

// Selects resize or rotate mode for one test.
class XHandleModeScope
{
public:
    // The mode belongs to the shared context and would leak into later tests if it were not reset.
    // The destructor sets 0 and not the earlier value, so a nested scope would end the outer one's
    // mode too.
    explicit XHandleModeScope(int mode) { XEditContext::Get().SetHandleMode(mode); }
    ~XHandleModeScope() { XEditContext::Get().SetHandleMode(0); }
};

// Starts from a fresh XHitInfo on each call, so nothing from an earlier hit can show up in the
// result.
XHitInfo HitAt(XBoxHandles& handles, double x, double y)
{
    XHitInfo hit;
    handles.HitInfo(x, y, hit);
    return hit;
}

// Drags handle `index` from where it is shown to (x, y).
void DragHandle(XBoxHandles& handles, int index, double x, double y)
{
    // Handle points are in the figure's own coordinates, while HitInfo and Drag take shown ones.
    // For a turned figure the two differ, so the point is transformed first.
    const XPoint from = handles.GetFig()->GetFullTransform().TransformPoint(handles.GetHandlePoint(index));
    const XHitInfo hit = HitAt(handles, from.x, from.y);
    // ASSERT_EQ returns from this helper alone, which is why the helper returns void. After a
    // failure the drag is skipped and the calling test goes on.
    ASSERT_EQ(hit.handle, index);
    handles.StartDrag();
    handles.Drag(x, y, from.x, from.y, hit);
}

// A plain box figure, exactly where it is asked for.
XHeldFig<XFig> Box(double x, double y, double w, double h)
{
    return HoldFig(new XFig(x, y, w, h));
}

}  // namespace

// Every closed kind: each handle is found where it is shown, with its cursor, in resize and rotate mode, and
// also when the figure is turned.
TEST(XBoxHandles, EveryKindShowsAndFindsItsResizeHandlesWithTheirCursors)
{
    const int types[] = {XFig::rectType, 2, 4, 5, 9, 10, 12, 15, 18, 20, 22, 23, 29, 30};
    // Indexed by handle, going from the top left down the left side and round the box. Opposite
    // handles, i and i + 4, share a cursor: top left and bottom right both expect 7.
    const int resizeCursors[] = {7, 8, 5, 6, 7, 8, 5, 6};
    for (const int type : types) {
        for (const double turn : {0.0, 30.0, 90.0}) {
            for (const int mode : {0, 1}) {
                XHandleModeScope scope(mode);
                auto fig = MakeFig<XFig>(type, 100, 100, 120, 90);
                ASSERT_NE(fig, nullptr) << type;
                fig->Rotate(turn);
                XBoxHandles handles(fig.get());
                for (int i = 0; i < XBoxHandles::resizeHandleCount; ++i) {
                    if (!handles.IsHandleShown(i)) {
                        continue;  // a text figure may have fitted itself to its text
                    }
                    const XPoint p = fig->GetFullTransform().TransformPoint(handles.GetHandlePoint(i));
                    const XHitInfo hit = HitAt(handles, p.x, p.y);
                    // Corners have the even indices 0, 2, 4 and 6, and the side middles the odd
                    // ones.
                    const bool corner = i % 2 == 0;
                    const bool controlFirst = hit.handle == XHitInfo::ControlHandle;
                    if (controlFirst) {
                        continue;  // a control handle on a corner is found first (tested below)
                    }
                    EXPECT_EQ(hit.handle, i) << type << " turned " << turn << " mode " << mode;
                    // The condition groups as (mode == 1 && corner), so in rotate mode the corners
                    // change to cursor 11 while the side middles keep their resize cursors.
                    EXPECT_EQ(hit.cursorId, mode == 1 && corner ? 11 : resizeCursors[i]) << type << " handle " << i;
                    EXPECT_NE(std::string(hit.statusText.CStr()).find(fig->GetName().CStr()), std::string::npos);
                }
                // The middle of the figure is a handle in rotate mode alone: there it is the
                // rotation centre, 8, with cursor 15. In resize mode the same point is plain body,
                // with no handle and cursor 13. A control handle lying on the centre wins over
                // both, so that case is passed over.
                const XPoint centre = fig->GetFullTransform().TransformPoint(fig->GetCenter());
                const XHitInfo onCentre = HitAt(handles, centre.x, centre.y);
                if (onCentre.handle != XHitInfo::ControlHandle) {
                    EXPECT_EQ(onCentre.handle, mode == 1 ? 8 : -1) << type;
                    EXPECT_EQ(onCentre.cursorId, mode == 1 ? 15 : 13) << type;
                }
            }
        }
    }
}

TEST(XBoxHandles, HandlesSitOnTheBoxAndTurnWithTheFigure)
{
    auto fig = Box(0, 0, 100, 50);
    XBoxHandles handles(fig.get());
    // Listed in handle order. With y growing downwards this runs from the top left down the left
    // side, along the bottom, up the right side and back along the top.
    const XPoint expected[] = {{0, 0}, {0, 25}, {0, 50}, {50, 50}, {100, 50}, {100, 25}, {100, 0}, {50, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(handles.GetHandlePoint(i), expected[i]) << i;
    }
    // A quarter turn about the middle (50, 25) puts the top-left corner at (75, -25).
    fig->Rotate(90);
    EXPECT_EQ(HitAt(handles, 75, -25).handle, XBoxHandles::TopLeft);
    EXPECT_EQ(HitAt(handles, 25, 75).handle, XBoxHandles::BottomRight);
    // The turned box is shown from (25, -25) to (75, 75), so the place where the top-left corner
    // used to be is now empty.
    EXPECT_EQ(HitAt(handles, 0, 0).handle, XHitInfo::NoHandle);
}

TEST(XBoxHandles, ANarrowBoxHidesTheMiddleHandlesOfItsShortSides)
{
    // Handle squares are 7 wide. On a side of length 10 the corner squares reach from -3.5 to 3.5
    // and from 6.5 to 13.5, so a middle square from 1.5 to 8.5 would overlap both. The point x = 5
    // probed below lies in the gap between the corners.
    auto fig = Box(0, 0, 10, 100);
    XBoxHandles handles(fig.get());
    EXPECT_FALSE(handles.IsHandleShown(XBoxHandles::TopMiddle));
    EXPECT_FALSE(handles.IsHandleShown(XBoxHandles::BottomMiddle));
    EXPECT_TRUE(handles.IsHandleShown(XBoxHandles::LeftMiddle));
    EXPECT_TRUE(handles.IsHandleShown(XBoxHandles::RightMiddle));
    EXPECT_EQ(HitAt(handles, 5, 0).handle, XHitInfo::NoHandle);  // where the top middle handle would be
    EXPECT_EQ(HitAt(handles, 3, 100).handle, XBoxHandles::BottomLeft);
    EXPECT_EQ(HitAt(handles, 0, 50).handle, XBoxHandles::LeftMiddle);

    XRecordingPainter painter;
    handles.Paint(painter);
    // One rectangle is the outline; the other six are the four corners and the two middles of the
    // long sides.
    EXPECT_EQ(painter.Calls("DrawRectangle").size(), 1u + 6u);
}

TEST(XBoxHandles, OverlappingHandlesAreFoundInTheirOrder)
{
    // A tiny box: all four corner squares overlap its middle.
    auto tiny = Box(0, 0, 4, 4);
    XBoxHandles tinyHandles(tiny.get());
    // Each corner square reaches 3.5 from its corner, so (2, 2) lies in all four and the lowest
    // index wins. At (2, 6) the two bottom squares overlap and the left one comes first. The last
    // two points each lie in a single square.
    EXPECT_EQ(HitAt(tinyHandles, 2, 2).handle, XBoxHandles::TopLeft);
    EXPECT_EQ(HitAt(tinyHandles, 2, 6).handle, XBoxHandles::BottomLeft);
    EXPECT_EQ(HitAt(tinyHandles, 6, 6).handle, XBoxHandles::BottomRight);
    EXPECT_EQ(HitAt(tinyHandles, 6, -2).handle, XBoxHandles::TopRight);

    // A control handle next to a corner comes before the corner.
    auto round = MakeFig<XRoundRectFig>(XRoundRectFig::roundRectType, 0, 0, 100, 50);
    ASSERT_NE(round, nullptr);
    // Pulls the control handle almost onto the bottom-left corner, so that the two marks overlap.
    round->MoveControlHandle(0, 2, 0);
    XBoxHandles roundHandles(round.get());
    const XPoint control = round->GetControlHandle(0);
    // Half a corner square is 3.5 wide. The control handle must lie within that distance of the
    // corner, or the hit below would not show which of the two is found first.
    ASSERT_LT(control.x, 3.5);
    const XHitInfo hit = HitAt(roundHandles, control.x - 1, control.y);
    EXPECT_EQ(hit.handle, XHitInfo::ControlHandle);
    EXPECT_EQ(hit.part, 0);
    EXPECT_EQ(hit.cursorId, 16);
    EXPECT_STREQ(hit.statusText.CStr(), "拖动鼠标移动");
    // Further left the point is off the control handle but still within 3.5 of the corner, so the
    // corner is found after all.
    EXPECT_EQ(HitAt(roundHandles, -3, control.y).handle, XBoxHandles::BottomLeft);

    const XHitInfo body = HitAt(roundHandles, 50, 25);
    EXPECT_EQ(body.handle, XHitInfo::NoHandle);
    // NoHandle alone does not say that the pointer is on the figure; the cursor does, being 13
    // over the body and 0 with an empty status text outside.
    EXPECT_EQ(body.cursorId, 13);
    const XHitInfo outside = HitAt(roundHandles, 200, 200);
    EXPECT_EQ(outside.cursorId, 0);
    EXPECT_STREQ(outside.statusText.CStr(), "");
}

TEST(XBoxHandles, ResizeHandlesKeepTheOppositeSideAndTheMinimumSize)
{
    struct Case
    {
        int handle;
        double x;
        double y;
        XRect box;
    };
    // All cases start from the box (0, 0, 100, 50). Dragging the top left to (150, 80) passes the
    // fixed corner (100, 50), so the size stops at 1 by 1 and the box ends at (99, 49). A side
    // handle ignores the pointer's other coordinate, which is why 999 has no effect.
    const Case cases[] = {
        {XBoxHandles::TopLeft, 90, 40, {90, 40, 10, 10}},
        {XBoxHandles::TopLeft, 150, 80, {99, 49, 1, 1}},
        {XBoxHandles::TopLeft, -20, -10, {-20, -10, 120, 60}},
        {XBoxHandles::LeftMiddle, 30, 999, {30, 0, 70, 50}},
        {XBoxHandles::BottomLeft, 10, 70, {10, 0, 90, 70}},
        {XBoxHandles::BottomMiddle, 999, 20, {0, 0, 100, 20}},
        {XBoxHandles::BottomMiddle, 0, -40, {0, 0, 100, 1}},
        {XBoxHandles::BottomRight, 130, 60, {0, 0, 130, 60}},
        {XBoxHandles::RightMiddle, 40, -5, {0, 0, 40, 50}},
        {XBoxHandles::TopRight, 120, 10, {0, 10, 120, 40}},
        {XBoxHandles::TopMiddle, 7, -30, {0, -30, 100, 80}},
    };
    for (const Case& c : cases) {
        // A new figure for each case, because the drag changes its box.
        auto fig = Box(0, 0, 100, 50);
        XBoxHandles handles(fig.get());
        DragHandle(handles, c.handle, c.x, c.y);
        EXPECT_EQ(fig->GetRect(), c.box) << "handle " << c.handle << " to " << c.x << ", " << c.y;
    }
}

TEST(XBoxHandles, ASideHandleOfASquareKindDrivesBothSides)
{
    auto square = MakeFig<XFig>(10, 0, 0, 100, 100);
    XBoxHandles handles(square.get());
    const XRect before = square->GetRect();
    // The pointer stays level with the middle of the side and moves to 140 from the left edge, so
    // the new height can come from nothing but the width.
    DragHandle(handles, XBoxHandles::RightMiddle, before.x + 140, before.y + before.height / 2);
    EXPECT_NEAR(square->GetRect().width, 140, 1);
    EXPECT_NEAR(square->GetRect().height, 140, 1);
}

TEST(XBoxHandles, ResizingATurnedFigureFollowsThePointerAlongItsOwnAxes)
{
    auto fig = Box(0, 0, 100, 50);
    fig->Rotate(90);  // the right side now faces down, shown at y = 75
    XBoxHandles handles(fig.get());
    // Turning back by 90 degrees about (50, 25) takes the pointer (25, 95) to (120, 50) in the
    // figure's own coordinates. The right side therefore moves to x = 120, and the height stays
    // 50.
    DragHandle(handles, XBoxHandles::RightMiddle, 25, 95);
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 120, 50));
}

TEST(XBoxHandles, ACornerInRotateModeTurnsTheFigureFromItsTransformAtThePress)
{
    XHandleModeScope scope(1);
    auto fig = Box(0, 0, 100, 100);
    XBoxHandles handles(fig.get());
    // The centre is (50, 50); a quarter turn from the right of it to below it.
    const XHitInfo corner = HitAt(handles, 100, 100);
    ASSERT_EQ(corner.handle, XBoxHandles::BottomRight);
    EXPECT_EQ(corner.cursorId, 11);
    // Compares the first 18 bytes, which are six characters of three bytes each in UTF-8, because
    // more text may follow them.
    EXPECT_STREQ(std::string(corner.statusText.CStr()).substr(0, 18).c_str(), "拖动鼠标旋转");
    // StartDrag fixes the transform that each following Drag starts from. The angle runs from the
    // press point to the pointer as seen from the centre: (100, 50) to (150, 50) is no turn, and
    // (100, 50) to (50, 150) is a quarter.
    handles.StartDrag();
    handles.Drag(150, 50, 100, 50, corner);
    handles.Drag(50, 150, 100, 50, corner);  // each motion restarts from the press, it does not add up

    XMatrix quarter;
    quarter.Translate(50, 50);
    quarter.Rotate(90);
    quarter.Translate(-50, -50);
    EXPECT_EQ(fig->GetTransform(), quarter);

    // A second drag goes on from where the first left the figure.
    handles.StartDrag();
    handles.Drag(50, 150, 150, 50, corner);
    XMatrix half = quarter;
    // The first quarter turn leaves (50, 50) where it was, so a second one about the same point
    // makes an exact half turn.
    half.Translate(50, 50);
    half.Rotate(90);
    half.Translate(-50, -50);
    EXPECT_EQ(fig->GetTransform(), half);
}

TEST(XBoxHandles, TheRotationCentreFollowsItsHandleOnlyInRotateMode)
{
    auto fig = Box(0, 0, 100, 100);
    XBoxHandles handles(fig.get());
    XHitInfo centre;
    // The hit is filled in by hand because in resize mode a hit test on the centre reports no
    // handle. Drag has to check the mode itself and leave the centre alone.
    centre.handle = XHitInfo::RotationCentre;
    handles.Drag(20, 30, 50, 50, centre);
    EXPECT_EQ(fig->GetCenter(), XPoint(50, 50));

    XHandleModeScope scope(1);
    // The point is 2 off the centre in both directions, so the handle is found over an area and
    // not at one exact point.
    ASSERT_EQ(HitAt(handles, 52, 48).handle, XHitInfo::RotationCentre);
    handles.Drag(20, 30, 50, 50, centre);
    EXPECT_EQ(fig->GetCenter(), XPoint(20, 30));
}

TEST(XBoxHandles, ControlHandlesStopAtTheirLimits)
{
    struct Case
    {
        const char* name;
        int type;
        int part;
        double x;  // offset from the box's left edge
        double y;  // offset from the box's top edge
        // The lambdas below capture nothing and so convert to plain function pointers. Each casts
        // without a check, so a row's type must match the getter it names.
        double (*value)(XFig* fig);
        double expected;
    };
    const auto radius = [](XFig* f) { return static_cast<XRoundRectFig*>(f)->GetRadius(); };
    const auto armWidth = [](XFig* f) { return static_cast<XCrossFig*>(f)->GetArmHalfWidth(); };
    const auto armHeight = [](XFig* f) { return static_cast<XCrossFig*>(f)->GetArmHalfHeight(); };
    const auto offset = [](XFig* f) { return static_cast<XParallelogramFig*>(f)->GetOffset(); };
    // The box is 200 by 200 with its centre at 100. The radius is measured from the left edge and
    // stops at 0 and 100. Cross arms are measured from the centre: x = 70 gives 30, and x = -40
    // would give 140 but stops at 100. The parallelogram offset is signed, so -25 stays as it is.
    const Case cases[] = {
        {"corner radius left of the box", XRoundRectFig::roundRectType, 0, -30, 100, radius, 0},
        {"corner radius inside", XRoundRectFig::roundRectType, 0, 30, 100, radius, 30},
        {"corner radius past the middle", XRoundRectFig::roundRectType, 0, 180, 100, radius, 100},
        {"cross arm beyond the centre", XCrossFig::crossType, 0, 150, 50, armWidth, 0},
        {"cross arm beyond the left edge", XCrossFig::crossType, 0, -40, 50, armWidth, 100},
        {"cross arm inside", XCrossFig::crossType, 0, 70, 50, armWidth, 30},
        {"cross bar above the centre", XCrossFig::crossType, 1, 0, 50, armHeight, 0},
        {"cross bar below the box", XCrossFig::crossType, 1, 0, 400, armHeight, 100},
        {"parallelogram slant inside", XParallelogramFig::parallelogramType, 0, 40, 0, offset, 40},
        {"parallelogram slant left of the box", XParallelogramFig::parallelogramType, 0, -25, 0, offset, -25},
    };
    for (const Case& c : cases) {
        auto fig = MakeFig<XFig>(c.type, 0, 0, 200, 200);
        ASSERT_NE(fig, nullptr) << c.name;
        const XRect box = fig->GetRect();
        XBoxHandles handles(fig.get());
        const XPoint from = fig->GetControlHandle(c.part);
        const XHitInfo hit = HitAt(handles, from.x, from.y);
        ASSERT_EQ(hit.handle, XHitInfo::ControlHandle) << c.name;
        ASSERT_EQ(hit.part, c.part) << c.name;
        handles.StartDrag();
        // The offsets are added to the box the figure reports, not to the one asked for.
        handles.Drag(box.x + c.x, box.y + c.y, from.x, from.y, hit);
        EXPECT_DOUBLE_EQ(c.value(fig.get()), c.expected) << c.name;
    }
}

TEST(XBoxHandles, ControlHandlesOfATurnedFigureFollowThePointer)
{
    auto fig = MakeFig<XRoundRectFig>(XRoundRectFig::roundRectType, 0, 0, 100, 100);
    fig->Rotate(180);  // the bottom edge is shown at the top, mirrored
    XBoxHandles handles(fig.get());
    const XPoint shown = fig->GetFullTransform().TransformPoint(fig->GetControlHandle(0));
    const XHitInfo hit = HitAt(handles, shown.x, shown.y);
    ASSERT_EQ(hit.handle, XHitInfo::ControlHandle);
    // A half turn about (50, 50) maps the pointer (80, 0) to (20, 100) in the figure's own
    // coordinates, 20 from the left edge, which gives the radius.
    handles.Drag(100 - 20, 0, shown.x, shown.y, hit);
    EXPECT_DOUBLE_EQ(fig->GetRadius(), 20);
}

TEST(XBoxHandles, PaintsOutlineHandlesAndDiamondsThroughTheFigureTransform)
{
    struct Case
    {
        bool locked;
        int mode;
        XColour marks;
        XColour diamonds;
    };
    const Case cases[] = {
        {false, 0, XColour(0, 255, 0), XColour(255, 255, 0)},
        {true, 0, XColour(192, 192, 192), XColour(192, 192, 192)},
        {false, 1, XColour(0, 255, 0), XColour(255, 255, 0)},
    };
    for (const Case& c : cases) {
        XHandleModeScope scope(c.mode);
        auto fig = MakeFig<XFig>(XCrossFig::crossType, 10, 20, 100, 100);
        fig->Rotate(30);
        fig->SetLocked(c.locked);
        XBoxHandles handles(fig.get());
        XRecordingPainter painter;
        handles.Paint(painter);

        const auto rects = painter.Calls("DrawRectangle");
        const auto ellipses = painter.Calls("DrawEllipse");
        const auto diamonds = painter.Calls("DrawPolygon");
        // Resize mode draws the outline and eight squares. In rotate mode the corners become
        // ellipses, leaving the outline and four side middles.
        ASSERT_EQ(rects.size(), c.mode == 1 ? 5u : 9u);
        ASSERT_EQ(ellipses.size(), c.mode == 1 ? 5u : 0u);  // the centre and the four corners
        // One diamond for each of the cross's two control handles, in both modes.
        ASSERT_EQ(diamonds.size(), 2u);
        const XRect box = fig->GetRect();
        // The arguments are the unturned box; the 30 degree turn shows up in the recorded
        // transform instead.
        EXPECT_EQ(rects[0].args, (std::vector<double>{box.x, box.y, box.width, box.height}));
        EXPECT_EQ(rects[0].pen.GetStyle(), XPen::Dot);
        EXPECT_EQ(rects[0].pen.GetColour(), c.marks);
        EXPECT_EQ(rects[0].fill.GetType(), XFill::None);
        EXPECT_EQ(rects[0].transform, fig->GetFullTransform());
        EXPECT_EQ(rects[1].pen.GetColour(), XColour::Black());
        EXPECT_EQ(rects[1].fill.GetColour(), c.marks);
        EXPECT_EQ(rects[1].args[2], 7.0);
        EXPECT_EQ(diamonds[0].fill.GetColour(), c.diamonds);
        EXPECT_EQ(diamonds[0].transform, fig->GetFullTransform());
    }
}
