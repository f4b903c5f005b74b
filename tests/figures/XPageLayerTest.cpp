/*
 * Checks what a page layer paints by running Paint against a recording painter and comparing the
 * recorded calls. Each test sets the page's origin and size, picks lines or dots, paints into a
 * given clip box and then reads back operations, coordinates and colours. The grid step is
 * process-wide state shared by all layers, so tests that depend on it set it through a scope
 * object that restores it on leaving. Beyond the normal picture, the tests cover huge pages, grid
 * steps and page sizes that cannot be used, and the cases in which nothing is painted.
 */
#include "figures/XPageLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "XRecordingPainter.h"
#include "figures/XFigDefaults.h"

namespace {

// Sets the process-wide grid step for one test and puts the old one back.
class XGridStepScope
{
public:
    // The old step is read in the initialiser list, before the body overwrites it. Restoring in
    // the destructor also covers a test that a failed ASSERT leaves early.
    explicit XGridStepScope(double step) : saved(XFigDefaults::Instance().GetGridStep())
    {
        XFigDefaults::Instance().SetGridStep(step);
    }
    ~XGridStepScope() { XFigDefaults::Instance().SetGridStep(saved); }

private:
    double saved;
};

std::vector<double> VerticalLineXs(const XRecordingPainter& painter)
{
    std::vector<double> xs;
    for (const auto& call : painter.Calls("DrawLine")) {
        // The arguments are x1, y1, x2, y2, so equal x values mean a vertical line. The result
        // keeps the drawing order, and the tests compare that order too.
        if (call.args[0] == call.args[2]) {
            xs.push_back(call.args[0]);
        }
    }
    return xs;
}

std::vector<double> HorizontalLineYs(const XRecordingPainter& painter)
{
    std::vector<double> ys;
    for (const auto& call : painter.Calls("DrawLine")) {
        if (call.args[1] == call.args[3]) {
            ys.push_back(call.args[1]);
        }
    }
    return ys;
}

}  // namespace

TEST(XPageLayer, PaintsDeskShadowPaperAndGridLines)
{
    XGridStepScope step(16);
    XPageLayer layer;
    layer.SetPageOrigin(50, 40);
    layer.SetPageSize(100, 80);
    XRecordingPainter painter(XRect(0, 0, 400, 300));
    // A leftover rotation and shift is put on the painter to prove that Paint resets it. Clearing
    // the calls afterwards drops this SetTransform from the record, so calls[0] is the layer's
    // own.
    painter.SetTransform(XMatrix(0, 1, -1, 0, 7, 7));
    painter.calls.clear();
    layer.Paint(painter);

    // The ten DrawLine calls are six vertical and four horizontal lines. One SetPen ahead of them
    // serves the whole grid.
    EXPECT_EQ(painter.Ops(), "SetTransform SetAntialias FillRectColour FillRectColour SetPen SetFill DrawRectangle "
                             "SetPen DrawLine DrawLine DrawLine DrawLine DrawLine DrawLine DrawLine DrawLine "
                             "DrawLine DrawLine");
    // Whatever was drawn before, the page is painted untransformed and without anti-aliasing.
    EXPECT_EQ(painter.calls[0].transform, XMatrix());
    EXPECT_EQ(painter.calls[1].args[0], XPainter::AntialiasNone);

    const auto fills = painter.Calls("FillRectColour");
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, 400, 300}));
    EXPECT_EQ(fills[0].colour, XColour(0, 204, 204));
    // The shadow is the paper's rectangle shifted by 6 both ways, from (50, 40) to (56, 46), at
    // the same size. It is filled before the paper is drawn, so only the strip at the right and
    // bottom remains visible.
    EXPECT_EQ(fills[1].args, (std::vector<double>{56, 46, 100, 80}));
    EXPECT_EQ(fills[1].colour, XColour(87, 87, 87));

    const auto paper = painter.Calls("DrawRectangle");
    EXPECT_EQ(paper[0].args, (std::vector<double>{50, 40, 100, 80}));
    EXPECT_EQ(paper[0].pen, XPen::Default());
    EXPECT_EQ(paper[0].fill, XFill::Default());

    // With width 100 the lines stand at pageX + 16 ... pageX + 96.
    EXPECT_EQ(VerticalLineXs(painter), (std::vector<double>{66, 82, 98, 114, 130, 146}));
    // The page is 80 high, exactly five steps. The line at 40 + 80 = 120 would fall on the bottom
    // edge and is left out, as is the one at the top edge.
    EXPECT_EQ(HorizontalLineYs(painter), (std::vector<double>{56, 72, 88, 104}));
    for (const auto& line : painter.Calls("DrawLine")) {
        EXPECT_EQ(line.pen.GetColour(), XColour(212, 208, 200));
        EXPECT_EQ(line.pen.GetWidth(), 1.0);
        EXPECT_EQ(line.pen.GetStyle(), XPen::SolidLine);
        if (line.args[0] == line.args[2]) {
            EXPECT_EQ(line.args[1], 40);
            EXPECT_EQ(line.args[3], 120);
        } else {
            EXPECT_EQ(line.args[0], 50);
            EXPECT_EQ(line.args[2], 150);
        }
    }
}

TEST(XPageLayer, DotsStandOnEveryGridPointUpToTheFarEdges)
{
    XGridStepScope step(16);
    XPageLayer layer;
    layer.SetGridLines(false);
    layer.SetDotSize(2);
    layer.SetPageOrigin(10, 20);
    layer.SetPageSize(32, 40);
    XRecordingPainter painter(XRect(0, 0, 400, 300));
    layer.Paint(painter);

    EXPECT_TRUE(painter.Calls("SetAntialias").empty());
    EXPECT_TRUE(painter.Calls("DrawLine").empty());
    const auto fills = painter.Calls("FillRectColour");
    // The first two fills are the desk and the shadow; the other nine are dots in three columns of
    // three.
    ASSERT_EQ(fills.size(), 2u + 3 * 3);
    std::vector<std::vector<double>> dots;
    for (size_t i = 2; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].colour, XColour(212, 208, 200));
        dots.push_back(fills[i].args);
    }
    // Dots go column by column, each with its top-left corner on the grid point. Unlike lines they
    // include the edges: 10 + 32 = 42 is the page's right edge and still gets a column, while the
    // next row, 52 + 16 = 68, lies below the bottom at 60.
    const std::vector<std::vector<double>> expected = {
        {10, 20, 2, 2}, {10, 36, 2, 2}, {10, 52, 2, 2}, {26, 20, 2, 2}, {26, 36, 2, 2},
        {26, 52, 2, 2}, {42, 20, 2, 2}, {42, 36, 2, 2}, {42, 52, 2, 2},
    };
    EXPECT_EQ(dots, expected);
}

TEST(XPageLayer, VisibleAreaIsTheClipBoxInDrawingCoordinates)
{
    XGridStepScope step(16);
    XPageLayer layer;
    layer.SetPageOrigin(0, 0);
    layer.SetPageSize(1000, 1000);
    // The clip box does not start at the origin, so code that assumed (0, 0) as the visible corner
    // would fill and draw in the wrong place.
    XRecordingPainter painter(XRect(500, 300, 100, 50), 500, 300);
    layer.Paint(painter);

    EXPECT_EQ(painter.Calls("FillRectColour")[0].args, (std::vector<double>{500, 300, 100, 50}));
    // The grid counts from the page origin, not from the clip box. Between 500 and 600 the
    // multiples of 16 run from 512 to 592; 496 and 608 fall outside.
    EXPECT_EQ(VerticalLineXs(painter), (std::vector<double>{512, 528, 544, 560, 576, 592}));
    EXPECT_EQ(HorizontalLineYs(painter), (std::vector<double>{304, 320, 336}));
}

TEST(XPageLayer, AHugePageCostsNoMoreThanTheVisibleArea)
{
    XGridStepScope step(16);
    struct Case
    {
        double x, y, w, h;
    };
    // At 1e9 a full grid would need 62.5 million lines each way. Near 1e20 neighbouring doubles
    // are 16384 apart, so adding a step of 16 changes nothing and a loop walking from the page's
    // edge would never advance. The last two cases come close to the largest double.
    const Case cases[] = {
        {0, 0, 1e9, 1e9}, {-1e20, -1e20, 1e21, 1e21}, {-1e300, -1e300, 1e300, 1e300}, {0, 0, 1e308, 1e308},
    };
    for (const Case& c : cases) {
        for (bool lines : {true, false}) {
            XPageLayer layer;
            layer.SetGridLines(lines);
            layer.SetPageOrigin(c.x, c.y);
            layer.SetPageSize(c.w, c.h);
            XRecordingPainter painter(XRect(0, 0, 320, 160));
            layer.Paint(painter);
            // The window holds 320 / 16 = 20 steps by 160 / 16 = 10, with two spare for the ends.
            // That allows 22 + 12 = 34 lines or 22 * 12 = 264 dots; the 8 added below leave room
            // for desk, shadow, paper and the state calls.
            const size_t bound = lines ? (320 / 16 + 2) + (160 / 16 + 2) : (320 / 16 + 2) * (160 / 16 + 2);
            EXPECT_LE(painter.calls.size(), bound + 8) << c.w << (lines ? " lines" : " dots");
            // Everything drawn lies near the window, so no coordinate overflows a device context.
            for (const auto& call : painter.calls) {
                for (double v : call.args) {
                    // A NaN fails this comparison as well, so the check also catches coordinates
                    // that were lost in the arithmetic.
                    EXPECT_LT(std::fabs(v), 1000.0) << call.op << " for page " << c.w;
                }
            }
        }
    }
}

TEST(XPageLayer, AGridStepBelowOnePaintsNoGrid)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 0.99 sits just under the limit. NaN is false in each ordered comparison and infinity is not
    // below one at all, so a plain test for less than one would let both through.
    for (double value : {0.99, 0.0, -16.0, std::nan(""), inf}) {
        XGridStepScope step(value);
        for (bool lines : {true, false}) {
            XPageLayer layer;
            layer.SetGridLines(lines);
            layer.SetPageSize(300, 200);
            XRecordingPainter painter(XRect(0, 0, 400, 300));
            layer.Paint(painter);
            EXPECT_TRUE(painter.Calls("DrawLine").empty()) << value;
            // Desk and paper shadow only; the paper itself is still drawn.
            EXPECT_EQ(painter.Calls("FillRectColour").size(), 2u) << value;
            EXPECT_EQ(painter.Calls("DrawRectangle").size(), 1u) << value;
        }
    }
}

TEST(XPageLayer, AnUnusablePageSizePaintsOnlyTheDesk)
{
    XGridStepScope step(16);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case
    {
        double x, y, w, h;
    };
    // Each case spoils a single value: a negative, NaN or infinite size, or an origin that is not
    // finite. One bad number is enough to drop paper, shadow and grid together.
    const Case cases[] = {
        {0, 0, -100, 100}, {0, 0, 100, -1}, {0, 0, nan, 100}, {0, 0, 100, inf}, {nan, 0, 100, 100}, {0, -inf, 10, 10},
    };
    for (const Case& c : cases) {
        XPageLayer layer;
        layer.SetPageOrigin(c.x, c.y);
        layer.SetPageSize(c.w, c.h);
        XRecordingPainter painter(XRect(0, 0, 400, 300));
        layer.Paint(painter);
        const auto fills = painter.Calls("FillRectColour");
        ASSERT_EQ(fills.size(), 1u) << c.w << " x " << c.h;
        EXPECT_EQ(fills[0].colour, XColour(0, 204, 204));
        EXPECT_TRUE(painter.Calls("DrawRectangle").empty());
        EXPECT_TRUE(painter.Calls("DrawLine").empty());
    }
}

TEST(XPageLayer, NothingIsPaintedWithoutBackgroundOrWhenHidden)
{
    XPageLayer layer;
    layer.SetPageSize(100, 100);
    XRecordingPainter printing;
    // The layer is still visible here, so the painter's flag alone must stop the painting. Below
    // it is the other way round, with an ordinary painter and a hidden layer.
    printing.SetNoBackground(true);
    layer.Paint(printing);
    EXPECT_TRUE(printing.calls.empty());

    XRecordingPainter screen;
    layer.SetHidden(true);
    layer.Paint(screen);
    EXPECT_TRUE(screen.calls.empty());
}
