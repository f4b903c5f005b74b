// The port figure: its box, hit square, drawing and record.
#include "figures/kinds/XPortFig.h"

#include <gtest/gtest.h>

#include "figures/XFigFactory.h"
#include "figures/XGridStepScope.h"
#include "figures/XMouseEvent.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"
#include "figures/XRecordTestSupport.h"
#include "figures/XRecordingPainter.h"

// A port is placed by its centre, unlike the box figures, which take a corner and a size. The
// constructor and MoveTo both derive the rectangle by stepping back half of the side of 4.
TEST(XPortFig, IsAFourByFourBlueBoxCentredOnItsPosition)
{
    XPortFig port(50, 25);
    // The corner is (50 - 2, 25 - 2) = (48, 23).
    EXPECT_EQ(port.GetRect(), XRect(48, 23, 4, 4));
    EXPECT_EQ(port.GetPosition(), XPoint(50, 25));
    EXPECT_EQ(port.GetType(), XPortFig::portType);
    EXPECT_STREQ(port.GetName().CStr(), "连接点");
    EXPECT_EQ(port.GetPen().GetColour(), XColour(0, 0, 255));
    EXPECT_EQ(port.GetPen().GetCap(), XPen::CapSquare);
    EXPECT_EQ(port.GetPen().GetJoin(), XPen::JoinBevel);
    EXPECT_TRUE(port.IsVisible());
    EXPECT_EQ(port.GetAnchor(), XPortAnchor::CENTER);
    port.MoveTo(10, 10);
    EXPECT_EQ(port.GetRect(), XRect(8, 8, 4, 4));
}

TEST(XPortFig, FactoryMakesAPortAtThePoint)
{
    XFig* fig = XFigFactory::Instance().CreateFig(XPortFig::portType, 30, 40, 0, 0, false);
    ASSERT_NE(fig, nullptr);
    ASSERT_TRUE(fig->IsKindOf(XPortFig::ClassInfo()));
    EXPECT_EQ(static_cast<XPortFig*>(fig)->GetPosition(), XPoint(30, 40));
    // The factory hands back a raw pointer with no holder around it, so the test has to give up
    // its reference itself.
    fig->Release();
}

TEST(XPortFig, HitSquareHasTheGridStepAsSide)
{
    // The scope stands before the port so that a step of 16 is in force for all that follows,
    // whatever step was set earlier.
    XGridStepScope grid(16);
    XPortFig port(50, 25);
    struct Case
    {
        double x, y;
        bool hit;
    };
    // With a step of 16 the square reaches 8 units from the centre, which gives x from 42 to 58
    // and y from 17 to 33. The four corners lie on the border and count as hits, while 0.1 beyond
    // any side is a miss. The square is much larger than the 4 by 4 box that is drawn.
    const Case cases[] = {
        {42, 17, true},  {58, 33, true},  {50, 25, true},   {42, 33, true},   {58, 17, true},
        {41.9, 25, false}, {58.1, 25, false}, {50, 16.9, false}, {50, 33.1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(port.HitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
}

TEST(XPortFig, HitSquareFollowsTheTransform)
{
    XGridStepScope grid(16);
    XPortFig port(100, 0);
    port.Rotate(90, 0, 0);  // (100, 0) turns to (0, 100)
    EXPECT_TRUE(port.HitTest(0, 100));
    // (7, 107) is 7 units from the turned centre on both axes, within the reach of 8.
    EXPECT_TRUE(port.HitTest(7, 107));
    EXPECT_FALSE(port.HitTest(100, 0));
}

TEST(XPortFig, DrawsDiagonalsAndAFrameWhileHighlighted)
{
    XPortFig port(50, 25);
    XRecordingPainter plain;
    port.Draw(plain);
    EXPECT_EQ(plain.Calls("DrawLine").size(), 4u);
    EXPECT_TRUE(plain.Calls("DrawRectangle").empty());
    // The line runs from the bottom right corner of the box (48, 23, 4, 4) to its top left corner.
    EXPECT_EQ(plain.Calls("DrawLine")[0].args, (std::vector<double>{52, 27, 48, 23}));

    XMouseEvent event(XMouseEvent::Move, 50, 25);
    port.OnMouseEnter(event);
    EXPECT_TRUE(port.IsHighlighted());
    XRecordingPainter lit;
    port.Draw(lit);
    const auto frames = lit.Calls("DrawRectangle");
    ASSERT_EQ(frames.size(), 2u);
    // The outer frame is the box grown by 3 on each side: 48 - 3 = 45 and 4 + 2 * 3 = 10. The
    // inner one is grown by 2, giving 46 and 8.
    EXPECT_EQ(frames[0].args, (std::vector<double>{45, 20, 10, 10}));
    EXPECT_EQ(frames[1].args, (std::vector<double>{46, 21, 8, 8}));
    EXPECT_EQ(frames[0].pen.GetColour(), XColour::Red());
    EXPECT_EQ(frames[0].fill.GetType(), XFill::None);
    port.OnMouseLeave(event);
    EXPECT_FALSE(port.IsHighlighted());

    port.SetVisible(false);
    XRecordingPainter hidden;
    port.Draw(hidden);
    // The whole call list is empty, so a hidden port does not even set a pen.
    EXPECT_TRUE(hidden.calls.empty());
}

TEST(XPortFig, RecordRoundTripKeepsVisibilityAnchorAndVertex)
{
    XPortFig port(10, 20, new XPortDesc("Port3"));
    port.SetVisible(false);
    port.SetAnchor(XPortAnchor::VERTEX);
    port.SetVertexIndex(3);
    const XByteArray bytes = Stored(port);
    // The copy starts at another position, visible and anchored at the centre, so the values
    // checked below can come only from the record.
    XPortFig copy(0, 0);
    XReadContext context;
    ASSERT_TRUE(ReadFromBytes(bytes, [&](XDataInputStream& in) { return copy.Read(in, context); }));
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_EQ(copy.GetAnchor(), XPortAnchor::VERTEX);
    EXPECT_EQ(copy.GetVertexIndex(), 3);
    EXPECT_EQ(copy.GetPosition(), XPoint(10, 20));
    ASSERT_NE(copy.GetConnObject(), nullptr);
    EXPECT_STREQ(copy.GetConnObject()->GetName().CStr(), "Port3");
    // The two figures have ids of their own, so the bytes are compared with each id field matched
    // against the list of the figure that wrote it.
    EXPECT_TRUE(SameExceptIds(bytes, FigIdsInWriteOrder(port), Stored(copy), FigIdsInWriteOrder(copy)));
}
