// The rectangle and the rounded rectangle: their boxes as made for the user, the square lock and the radius handle.
#include "figures/kinds/XRectFig.h"

#include <gtest/gtest.h>

#include <memory>

#include "figures/XFigHolder.h"
#include "figures/XGeomState.h"
#include "figures/XGridStepScope.h"
#include "figures/XRecordingPainter.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XRoundRectFig.h"

TEST(XRectFig, MadeForTheUserItLosesAGridStepTopAndBottomAndHasFivePorts)
{
    XGridStepScope grid(16);
    XHeldFig<XRectFig> rect = MakeFig<XRectFig>(3, 10, 20, 64, 64);
    ASSERT_NE(rect, nullptr);
    // One step of 16 goes from the top and one from the bottom: y is 20 + 16 = 36 and the height
    // 64 - 2 * 16 = 32. The width is untouched.
    EXPECT_EQ(rect->GetRect(), XRect(10, 36, 64, 32));
    EXPECT_EQ(rect->GetPorts().Count(), 5);
    EXPECT_EQ(rect->GetCenter(), XPoint(42, 52));
}

TEST(XRectFig, TooLowABoxKeepsTheLeastHeight)
{
    XGridStepScope grid(16);
    XHeldFig<XRectFig> rect = MakeFig<XRectFig>(3, 0, 0, 20, 10);
    ASSERT_NE(rect, nullptr);
    // Taking 2 * 16 from a height of 10 would give -22, so the height stops at 1. The box keeps
    // its middle at y = 5, which puts the top at 5 - 0.5 = 4.5.
    EXPECT_EQ(rect->GetRect(), XRect(0, 4.5, 20, 1));
}

TEST(XRectFig, LibraryPreviewLosesTwoUnitsAndHasNoPorts)
{
    XHeldFig<XRectFig> rect = HoldFig(new XRectFig(1, 1, 22, 22));
    rect->Initialize(1);
    // The trim here is a fixed 2 units on each side and not the grid step: y is 1 + 2 = 3 and the
    // height 22 - 4 = 18.
    EXPECT_EQ(rect->GetRect(), XRect(1, 3, 22, 18));
    EXPECT_TRUE(rect->GetPorts().IsEmpty());
}

TEST(XRectFig, IdsWithoutAKindOfTheirOwnAreRectangles)
{
    for (int type : {3, 7, 21, 31, 99}) {
        XHeldFig<XFig> fig = HoldFig(XFigFactory::Instance().CreateFig(type, 0, 0, 10, 10, false));
        ASSERT_NE(fig, nullptr);
        EXPECT_TRUE(fig->IsKindOf(XRectFig::ClassInfo())) << "type " << type;
        // The figure reports type 3 and not the id that was asked for, so the original id cannot
        // be read back from it.
        EXPECT_EQ(fig->GetType(), 3) << "type " << type;
        EXPECT_STREQ(fig->GetName().CStr(), "矩形");
    }
}

TEST(XRectFig, DrawsItsBoxThenItsPorts)
{
    // No grid step is set here, so the trimmed y and height are taken from the figure below
    // instead of being written as numbers.
    XHeldFig<XRectFig> rect = MakeFig<XRectFig>(3, 0, 0, 100, 80);
    XRecordingPainter painter;
    rect->Draw(painter);
    const auto boxes = painter.Calls("DrawRectangle");
    // Ports add rectangles of their own only while highlighted, so the single one is the figure's
    // box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{0, rect->GetRect().y, 100, rect->GetRect().height}));
    // Five ports draw four lines each.
    EXPECT_EQ(painter.Calls("DrawLine").size(), 20u);
}

namespace {

struct SquareLockCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits,
    // without spaces.
    const char* what;
    int type;
    XRect requested;
    XRect expected;
};

class RoundRectSquareLock : public ::testing::TestWithParam<SquareLockCase>
{
};

}  // namespace

TEST_P(RoundRectSquareLock, ResizeGivesTheExpectedBox)
{
    const SquareLockCase& c = GetParam();
    // The starting box of 50 by 50 matters, because the lock judges a resize by which sides differ
    // from it.
    XHeldFig<XRoundRectFig> fig = HoldFig(new XRoundRectFig(c.type, 0, 0, 50, 50));
    fig->Initialize(2);
    fig->SetRect(c.requested.x, c.requested.y, c.requested.width, c.requested.height);
    EXPECT_EQ(fig->GetRect(), c.expected);
    EXPECT_EQ(fig->GetCenter(), XPoint(c.expected.x + c.expected.width / 2, c.expected.y + c.expected.height / 2));
}

// If one side changed, that side sets the size: 30 by 50 changes just the width and gives 30 by
// 30, although 50 is larger. If both changed, the larger wins, so 120 by 90 gives 120 by 120. The
// top left corner stays in place, as the case starting at (5, 5) shows. Type 22 has no lock and
// keeps 100 by 30.
INSTANTIATE_TEST_SUITE_P(
    XRoundRectFig, RoundRectSquareLock,
    ::testing::Values(SquareLockCase{"RightSideDrivesTheSize", 23, {0, 0, 100, 50}, {0, 0, 100, 100}},
                      SquareLockCase{"BottomSideDrivesTheSize", 23, {0, 0, 50, 80}, {0, 0, 80, 80}},
                      SquareLockCase{"CornerKeepsTheWiderSide", 23, {0, 0, 120, 90}, {0, 0, 120, 120}},
                      SquareLockCase{"CornerKeepsTheTallerSide", 23, {5, 5, 70, 130}, {5, 5, 130, 130}},
                      SquareLockCase{"NarrowingAlsoLowers", 23, {0, 0, 30, 50}, {0, 0, 30, 30}},
                      SquareLockCase{"RoundedRectangleIsFree", 22, {0, 0, 100, 30}, {0, 0, 100, 30}}),
    [](const ::testing::TestParamInfo<SquareLockCase>& info) { return std::string(info.param.what); });

TEST(XRoundRectFig, MadeForTheUserTheRadiusIsTheGridStep)
{
    XGridStepScope grid(16);
    XHeldFig<XRoundRectFig> rect = MakeFig<XRoundRectFig>(22, 0, 0, 64, 64);
    XHeldFig<XRoundRectFig> square = MakeFig<XRoundRectFig>(23, 0, 0, 64, 64);
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(rect->GetRadius(), 16);
    // The rounded rectangle is trimmed like the plain one, but the rounded square keeps its full
    // box, as a trim of the height alone would make its sides unequal.
    EXPECT_EQ(rect->GetRect(), XRect(0, 16, 64, 32));
    EXPECT_EQ(square->GetRect(), XRect(0, 0, 64, 64));
    EXPECT_STREQ(rect->GetName().CStr(), "圆角矩形");
    EXPECT_STREQ(square->GetName().CStr(), "圆角正方形");
    EXPECT_EQ(square->GetPorts().Count(), 5);
    XHeldFig<XRoundRectFig> preview = HoldFig(new XRoundRectFig(22, 1, 1, 22, 22));
    preview->Initialize(1);
    // A preview does not take the grid step as its radius, though 16 is in force here. A radius of
    // 16 would exceed half of its 22 units.
    EXPECT_EQ(preview->GetRadius(), XRoundRectFig::initialRadius);
    EXPECT_EQ(preview->GetRect(), XRect(1, 3, 22, 18));
}

TEST(XRoundRectFig, RadiusHandleStaysBetweenTheLeftSideAndTheMiddle)
{
    XHeldFig<XRoundRectFig> fig = HoldFig(new XRoundRectFig(22, 10, 20, 100, 50));
    ASSERT_EQ(fig->GetControlHandleCount(), 1);
    // The handle sits on the bottom side, one radius from the left: 10 + 4 = 14 and 20 + 50 = 70,
    // so the initial radius is 4.
    EXPECT_EQ(fig->GetControlHandle(0), XPoint(14, 70));
    struct Case
    {
        double px;
        double radius;
    };
    // The radius is the handle's x minus the left side at 10, held between 0 and half the width of
    // 100. So 22.5 gives 12.5, -30 gives 0, and 300 gives 50 instead of 290. The y passed in is 0
    // and has no effect, since the handle stays at 70.
    for (const Case& c : {Case{-30, 0}, Case{10, 0}, Case{22.5, 12.5}, Case{60, 50}, Case{300, 50}}) {
        fig->MoveControlHandle(0, c.px, 0);
        EXPECT_EQ(fig->GetRadius(), c.radius) << "handle at " << c.px;
        EXPECT_EQ(fig->GetControlHandle(0), XPoint(10 + c.radius, 70));
    }
    XRecordingPainter painter;
    fig->DrawShape(painter);
    // The last value is the radius of 50 left by the final case of the loop.
    EXPECT_EQ(painter.Calls("DrawRoundedRectangle")[0].args, (std::vector<double>{10, 20, 100, 50, 50}));
}

TEST(XRoundRectFig, UndoPutsTheRadiusBack)
{
    XHeldFig<XRoundRectFig> fig = HoldFig(new XRoundRectFig(22, 0, 0, 100, 50));
    // SaveGeometry returns an object that the caller owns, and it has to be taken before the edits
    // to be of use for undo.
    std::unique_ptr<XGeomState> before(fig->SaveGeometry());
    // With the left side at 0 this makes the radius 30, so both the radius and the box differ from
    // the saved state.
    fig->MoveControlHandle(0, 30, 0);
    fig->SetRect(0, 0, 200, 80);
    std::unique_ptr<XGeomState> after(fig->SaveGeometry());
    EXPECT_FALSE(before->IsEqual(after.get()));
    fig->RestoreGeometry(before.get());
    EXPECT_EQ(fig->GetRadius(), XRoundRectFig::initialRadius);
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, 100, 50));
    std::unique_ptr<XGeomState> again(fig->SaveGeometry());
    // The two states are separate objects, so equality here rests on their content.
    EXPECT_TRUE(before->IsEqual(again.get()));
}
