/*
 * Paints a grid layer into a recording painter and compares the recorded calls: one background
 * fill comes first, then either lines or one-unit dots. The grid step comes from the process-wide
 * figure defaults, and the first two tests rely on it being 16.
 */
#include "figures/XGridLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "XRecordingPainter.h"
#include "figures/XFigDefaults.h"

TEST(XGridLayer, LinesCoverTheVisibleAreaFromThePageOrigin)
{
    XGridLayer layer;
    // The visible area starts at x = 100, between two grid positions, so the first vertical line
    // is 7·16 = 112 and the horizontal ones begin one step further left, at 100 - 16 = 84.
    XRecordingPainter painter(XRect(100, 0, 70, 40), 100, 0);
    layer.Paint(painter);

    EXPECT_EQ(painter.Calls("FillRectColour")[0].args, (std::vector<double>{100, 0, 70, 40}));
    EXPECT_EQ(painter.Calls("FillRectColour")[0].colour, XColour::White());
    std::vector<std::vector<double>> lines;
    for (const auto& call : painter.Calls("DrawLine")) {
        lines.push_back(call.args);
        EXPECT_EQ(call.pen.GetColour(), XColour(212, 208, 200));
    }
    // Vertical lines k·16 left of the right edge (170), horizontal ones above the bottom (40); the horizontal
    // ones start a little left of the visible area rather than at the origin.
    const std::vector<std::vector<double>> expected = {
        {112, 0, 112, 40}, {128, 0, 128, 40}, {144, 0, 144, 40}, {160, 0, 160, 40},
        {84, 16, 170, 16}, {84, 32, 170, 32},
    };
    EXPECT_EQ(lines, expected);
}

TEST(XGridLayer, DotsStandOnGridPointsInsideTheVisibleArea)
{
    XGridLayer layer;
    layer.SetGridLines(false);
    XRecordingPainter painter(XRect(0, 0, 40, 20));
    layer.Paint(painter);
    std::vector<std::vector<double>> dots;
    const auto fills = painter.Calls("FillRectColour");
    // Entry 0 is the background fill, so the dots start at index 1.
    for (size_t i = 1; i < fills.size(); ++i) {
        dots.push_back(fills[i].args);
    }
    // Dots come column by column; x = 48 and y = 32 already lie outside the 40 by 20 area.
    const std::vector<std::vector<double>> expected = {
        {0, 0, 1, 1}, {0, 16, 1, 1}, {16, 0, 1, 1}, {16, 16, 1, 1}, {32, 0, 1, 1}, {32, 16, 1, 1},
    };
    EXPECT_EQ(dots, expected);
}

TEST(XGridLayer, AGridStepBelowOnePaintsOnlyTheBackground)
{
    const double saved = XFigDefaults::Instance().GetGridStep();
    // If this step were used, the area would need 4000 / 0.25 = 16000 vertical lines alone.
    XFigDefaults::Instance().SetGridStep(0.25);
    XGridLayer layer;
    XRecordingPainter painter(XRect(0, 0, 4000, 3000));
    layer.Paint(painter);
    XFigDefaults::Instance().SetGridStep(saved);
    EXPECT_TRUE(painter.Calls("DrawLine").empty());
    EXPECT_EQ(painter.Calls("FillRectColour").size(), 1u);
}
