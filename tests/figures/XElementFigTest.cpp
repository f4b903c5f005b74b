// The element: its frame, one period of a sine and two axes.
#include "figures/kinds/XElementFig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "figures/XFigHolder.h"
#include "figures/XRecordingPainter.h"

// The frame must not pick up the pen set on the figure, which is for the curve and the axes. A 104
// by 44 box leaves a margin of 2 on each side, so the curve has 100 units and starts at (2, 22),
// halfway down.
TEST(XElementFig, DrawsFrameInTheDefaultPenThenSineAndAxesInItsOwn)
{
    XHeldFig<XElementFig> fig = HoldFig(new XElementFig(0, 0, 104, 44));
    fig->SetPen(XPen(XColour(0, 128, 0), 3.0));
    XRecordingPainter painter;
    fig->Draw(painter);
    const auto frames = painter.Calls("DrawRectangle");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen.GetColour(), XPen::Default().GetColour());
    const auto lines = painter.Calls("DrawLine");
    // 100 units of curve in steps of about 0.1745, then the two axes.
    ASSERT_EQ(lines.size(), 573u + 2u);
    EXPECT_EQ(lines[0].pen.GetColour(), XColour(0, 128, 0));
    EXPECT_EQ(lines[0].args[0], 2);
    EXPECT_EQ(lines[0].args[1], 22);
    // A quarter period in, the curve is at its top.
    double highest = 100;
    // The bound leaves out the last two lines, which are the axes. args[3] is the y of a segment's
    // end and y grows downwards, so the smallest value is the highest point: 22 - 20 = 2.
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        highest = std::min(highest, lines[i].args[3]);
    }
    EXPECT_NEAR(highest, 2, 1e-3);
    EXPECT_EQ(lines[lines.size() - 2].args, (std::vector<double>{2, 22, 104, 22}));
    EXPECT_EQ(lines.back().args, (std::vector<double>{2, 2, 2, 42}));
}

TEST(XElementFig, NarrowElementDrawsOnlyTheAxes)
{
    // With 2 units taken off each side, a width of 4 leaves 0 for the curve and 3 leaves -1.
    // Neither may give a segment, yet both axes are still drawn.
    for (double w : {4.0, 3.0, 0.0}) {
        XHeldFig<XElementFig> fig = HoldFig(new XElementFig(0, 0, w, 40));
        XRecordingPainter painter;
        fig->DrawShape(painter);
        EXPECT_EQ(painter.Calls("DrawLine").size(), 2u) << "width " << w;
    }
}

TEST(XElementFig, CloneKeepsTheEquationText)
{
    XHeldFig<XElementFig> fig = HoldFig(new XElementFig(0, 0, 10, 10));
    EXPECT_STREQ(fig->GetEquationText().CStr(), "parameters\n\t\nequations\n\t");
    XHeldFig<XFig> clone = HoldFig(fig->Clone());
    ASSERT_TRUE(clone->IsKindOf(XElementFig::ClassInfo()));
    EXPECT_STREQ(static_cast<XElementFig*>(clone.get())->GetEquationText().CStr(), "parameters\n\t\nequations\n\t");
    EXPECT_STREQ(fig->GetName().CStr(), "元件");
}
