// The device-context painter on its own: toolkit pens and brushes.
#include "render/XDCPainter.h"

#include <vector>

#include <gtest/gtest.h>

#include "XRenderTestSupport.h"
#include "render/XImageTarget.h"

namespace {

const XColour red = XColour::Red();
const XColour blue = XColour::Blue();
const XColour white = XColour::White();
const XColour black = XColour::Black();
const XColour green = XColour(0, 160, 0);

// Rows of column `x` between y0 and y1 whose pixel is close to `colour`.
int RowsOfColour(const wxImage& image, int x, int y0, int y1, const XColour& colour)
{
    return CountPixels(image, x, y0, 1, y1 - y0, colour, 60);
}

}  // namespace

TEST(XDCPainter, PenWidthIsTruncatedToWholePixelsButNeverBelowOne)
{
    struct Case
    {
        double width;
        int pixels;
    };
    const Case cases[] = {{2.7, 2}, {0.3, 1}, {1.0, 1}, {4.9, 4}, {0.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        XImageTarget target(100, 100);
        {
            XDCPainter painter(target.GetDC());
            painter.SetPen(XPen(XColour::Black(), c.width, XPen::SolidLine, XPen::CapButt));
            painter.DrawLine(10, 50, 90, 50);
        }
        EXPECT_EQ(RowsOfColour(target.GetImage(), 50, 30, 70, XColour::Black()), c.pixels);
    }
}

TEST(XDCPainter, SettingAnEqualPenAgainLeavesTheToolkitPenAlone)
{
    XImageTarget target(100, 100);
    {
        XDCPainter painter(target.GetDC());
        painter.SetPen(XPen(XColour::Red(), 3.0));
        // Whatever the context holds now stays, since the painter's pen has not changed.
        painter.GetDC().SetPen(wxPen(*wxBLUE, 3));
        painter.SetPen(XPen(XColour::Red(), 3.0));
        painter.DrawLine(10, 30, 90, 30);
        painter.SetPen(XPen(XColour::Red(), 4.0));
        painter.DrawLine(10, 70, 90, 70);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 50, 30, XColour::Blue())) << DescribePixel(image, 50, 30);
    EXPECT_TRUE(PixelIs(image, 50, 70, XColour::Red())) << DescribePixel(image, 50, 70);
}

TEST(XDCPainter, FirstPenAndFillReachTheContextEvenWhenTheyAreTheDefaults)
{
    XImageTarget target(100, 100);
    target.GetDC().SetPen(wxPen(*wxRED, 5));
    target.GetDC().SetBrush(*wxRED_BRUSH);
    {
        XDCPainter painter(target.GetDC());
        painter.SetPen(XPen::Default());
        painter.SetFill(XFill::Default());
        painter.DrawRectangle(20, 20, 60, 60);
    }
    const wxImage image = target.GetImage();
    EXPECT_TRUE(PixelIs(image, 50, 50, XColour::White())) << DescribePixel(image, 50, 50);
    EXPECT_EQ(CountPixels(image, 0, 0, 100, 100, XColour::Red()), 0);
}

TEST(XDCPainter, DashedLinesLeaveGapsWhereThePatternSays)
{
    // Lengths in units of the pen width (1 here), measured from the start of the line at x = 10.
    struct Case
    {
        int16_t style;
        std::vector<double> on;
        std::vector<double> off;
    };
    const Case cases[] = {
        {XPen::Dash, {4, 17, 30}, {10.5, 23.5, 36.5}},
        {XPen::DashDotDot, {4, 29}, {10.5, 16.5, 22.5, 35.5}},
        {XPen::LongDash, {9, 32, 55}, {20.5, 43.5}},
        {XPen::LongDashDot, {9, 37}, {20.5, 26.5}},
        {XPen::LongDashDotDot, {9, 43}, {20.5, 26.5, 32.5}},
        {XPen::SolidLine, {4, 10.5, 20.5, 36.5}, {}},
        {XPen::SolidLine2, {4, 10.5, 20.5, 36.5}, {}},
        {XPen::CustomDash, {4, 10.5, 20.5, 36.5}, {}},
        {XPen::NoLine, {}, {4, 10.5, 20.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        XImageTarget target(200, 100);
        {
            XDCPainter painter(target.GetDC());
            XPen pen(XColour::Black(), 1.0, c.style, XPen::CapButt);
            XArray<double> dashes;
            dashes.Append(3);
            dashes.Append(3);
            pen.SetDashes(dashes);
            painter.SetPen(pen);
            painter.DrawLine(10, 50, 190, 50);
        }
        const wxImage image = target.GetImage();
        for (double at : c.on) {
            const int x = int(10 + at);
            EXPECT_TRUE(PixelIs(image, x, 50, XColour::Black(), 100)) << DescribePixel(image, x, 50);
        }
        for (double at : c.off) {
            const int x = int(10 + at);
            EXPECT_TRUE(PixelIs(image, x, 50, XColour::White(), 60)) << DescribePixel(image, x, 50);
        }
    }
}

TEST(XDCPainter, DottedStylesUseTheToolkitPatterns)
{
    for (int16_t style : {XPen::Dot, XPen::DashDot}) {
        SCOPED_TRACE(style);
        XImageTarget target(200, 100);
        {
            XDCPainter painter(target.GetDC());
            painter.SetPen(XPen(XColour::Black(), 1.0, style, XPen::CapButt));
            painter.DrawLine(10, 50, 190, 50);
        }
        const wxImage image = target.GetImage();
        // The toolkit draws these one-pixel patterns anti-aliased, at half strength across two pixels.
        const int dark = CountPixels(image, 10, 49, 180, 2, XColour::Black(), 150);
        EXPECT_GT(dark, 20);
        EXPECT_LT(dark, 300);
    }
}

TEST(XDCPainter, HatchedFillsDrawLinesOfTheFillColourInTheirDirection)
{
    // Counts of line pixels that have another line pixel four steps away in each direction tell the orientation
    // of the hatch; across a line, four steps lead out of it.
    struct Case
    {
        int16_t type;
        bool horizontal;
        bool vertical;
        bool rising;  // lower left to upper right
        bool falling;  // upper left to lower right
    };
    const Case cases[] = {
        {XFill::BackwardDiagonalHatch, false, false, true, false},
        {XFill::CrossHatch, true, true, false, false},
        {XFill::DiagonalCrossHatch, false, false, true, true},
        {XFill::ForwardDiagonalHatch, false, false, false, true},
        {XFill::HorizontalHatch, true, false, false, false},
        {XFill::VerticalHatch, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        XImageTarget target(120, 120);
        {
            XDCPainter painter(target.GetDC());
            painter.SetPen(XPen(XColour::Black(), 1.0, XPen::NoLine));
            painter.SetFill(XFill(XColour::Blue(), XColour::Black(), c.type));
            painter.DrawRectangle(10, 10, 100, 100);
        }
        const wxImage image = target.GetImage();
        // The toolkit's hatch lines are anti-aliased across pixel boundaries: a line pixel is any clear tint.
        const int lineTolerance = 150;
        const int lines = CountPixels(image, 20, 20, 80, 80, XColour::Blue(), lineTolerance);
        const int background = CountPixels(image, 20, 20, 80, 80, XColour::White(), 60);
        EXPECT_GT(lines, 80 * 80 / 20);
        EXPECT_GT(background, 80 * 80 / 3);
        int along[4] = {0, 0, 0, 0};  // horizontal, vertical, rising, falling
        for (int y = 20; y < 100; ++y) {
            for (int x = 20; x < 100; ++x) {
                if (!PixelIs(image, x, y, XColour::Blue(), lineTolerance)) {
                    continue;
                }
                along[0] += PixelIs(image, x + 4, y, XColour::Blue(), lineTolerance) ? 1 : 0;
                along[1] += PixelIs(image, x, y + 4, XColour::Blue(), lineTolerance) ? 1 : 0;
                along[2] += PixelIs(image, x + 4, y - 4, XColour::Blue(), lineTolerance) ? 1 : 0;
                along[3] += PixelIs(image, x + 4, y + 4, XColour::Blue(), lineTolerance) ? 1 : 0;
            }
        }
        const bool expected[4] = {c.horizontal, c.vertical, c.rising, c.falling};
        int weakestExpected = lines;
        for (int d = 0; d < 4; ++d) {
            if (expected[d]) {
                EXPECT_GT(along[d], lines / 3) << "direction " << d;
                weakestExpected = std::min(weakestExpected, along[d]);
            }
        }
        // Crossing lines make some chance hits in the other directions, far fewer than along the lines.
        for (int d = 0; d < 4; ++d) {
            if (!expected[d]) {
                EXPECT_LT(along[d], weakestExpected / 2) << "direction " << d;
            }
        }
    }
}
