/*
 * Checks what is particular to the Cairo painter: the hatch tile it builds, dash patterns,
 * antialias modes, and settings that must outlast a new clip rectangle. Everything runs on Cairo
 * image surfaces. Hatches are tested both on the tile itself, read straight from the pattern's
 * surface, and on the drawn page. Order matters throughout: a hatch takes its line colour from the
 * pen that is current when SetFill is called, so tests set the pen first and may change it later.
 */
#include "render/XCairoPainter.h"

#include <vector>

#include <gtest/gtest.h>

#include "render/XRenderTestSupport.h"
#include "render/XCairoImage.h"

namespace {

const XColour red = XColour::Red();
const XColour white = XColour::White();
const XColour black = XColour::Black();

struct TilePixel
{
    int red;
    int green;
    int blue;
};

// Reads the 8 x 8 hatch tile (premultiplied ARGB, opaque here).
std::vector<TilePixel> TilePixels(cairo_pattern_t* pattern)
{
    std::vector<TilePixel> pixels;
    cairo_surface_t* surface = nullptr;
    // The surface still belongs to the pattern, so it is not destroyed here. A pattern without a
    // surface gives an empty vector, which the caller's size check reports.
    if (cairo_pattern_get_surface(pattern, &surface) != CAIRO_STATUS_SUCCESS) {
        return pixels;
    }
    // Cairo requires a flush before the pixel memory is read directly, as drawing may still be
    // pending.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 8; ++y) {
        // The stride is in bytes and may be larger than the 32 bytes of eight pixels, so each row
        // is addressed from the start of the data.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < 8; ++x) {
            // Each pixel is one 32-bit number with alpha in the top byte, then red, green and
            // blue; shifting the number works in either byte order.
            pixels.push_back({int((row[x] >> 16) & 0xFF), int((row[x] >> 8) & 0xFF), int(row[x] & 0xFF)});
        }
    }
    return pixels;
}

bool IsPenTinted(const TilePixel& p)
{
    // Red blended over white keeps red at 255 and lowers green: a value below 160 means the line
    // covers more than about 37 percent of the cell, so smoothed diagonal lines still count.
    return p.red > 200 && p.green < 160;
}

bool IsFillWhite(const TilePixel& p)
{
    return p.red > 230 && p.green > 230 && p.blue > 230;
}

}  // namespace

TEST(XCairoPainter, HatchTileIsTheFillColourWithPenColouredLinesInPlace)
{
    // Cells of the tile, by type: which must show the pen colour and which the fill colour. Axis-parallel lines
    // lie on the pixel row or column either side of 4 and are drawn without anti-aliasing.
    struct Case
    {
        int16_t type;
        std::vector<std::pair<int, int>> lineCells;
        std::vector<std::pair<int, int>> fillCells;
    };
    const Case cases[] = {
        {XFill::BackwardDiagonalHatch, {{6, 1}, {1, 6}, {4, 3}}, {{1, 1}, {6, 6}, {0, 0}, {7, 7}}},
        {XFill::ForwardDiagonalHatch, {{1, 1}, {6, 6}, {3, 3}}, {{6, 1}, {1, 6}, {7, 0}, {0, 7}}},
        {XFill::DiagonalCrossHatch, {{1, 1}, {6, 6}, {6, 1}, {1, 6}}, {{4, 0}, {0, 4}, {7, 4}, {4, 7}}},
        {XFill::HorizontalHatch, {}, {{0, 0}, {0, 7}, {0, 1}, {0, 6}}},
        {XFill::VerticalHatch, {}, {{0, 0}, {7, 0}, {1, 0}, {6, 0}}},
        {XFill::CrossHatch, {}, {{0, 0}, {7, 7}, {1, 6}, {6, 1}}},
    };
    XCairoImage target(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        XCairoPainter painter(target.GetContext(), false);
        // The pen must come before the fill, or the tile would be built with the pen that was
        // current before.
        painter.SetPen(XPen(red));
        painter.SetFill(XFill(white, black, c.type));
        ASSERT_NE(painter.GetHatch(), nullptr);
        const std::vector<TilePixel> tile = TilePixels(painter.GetHatch());
        ASSERT_EQ(tile.size(), 64u);
        // Cells are stored row by row: (6, 1) is element 1 * 8 + 6 = 14.
        auto at = [&](int x, int y) { return tile[size_t(y * 8 + x)]; };
        for (const auto& cell : c.lineCells) {
            EXPECT_TRUE(IsPenTinted(at(cell.first, cell.second))) << cell.first << "," << cell.second;
        }
        for (const auto& cell : c.fillCells) {
            EXPECT_TRUE(IsFillWhite(at(cell.first, cell.second))) << cell.first << "," << cell.second;
        }
        const bool horizontal = c.type == XFill::HorizontalHatch || c.type == XFill::CrossHatch;
        const bool vertical = c.type == XFill::VerticalHatch || c.type == XFill::CrossHatch;
        if (horizontal) {
            int fullRows = 0;
            for (int y = 0; y < 8; ++y) {
                bool full = true;
                for (int x = 0; x < 8; ++x) {
                    // Only pure pen colour counts, so a smoothed line spread over two rows would
                    // give no full row at all.
                    full = full && at(x, y).red == 255 && at(x, y).green == 0;
                }
                if (full) {
                    // A line centred on 4 touches rows 3 and 4, and without smoothing it fills
                    // just one of them. Either is accepted, but not both, as the count below
                    // shows.
                    EXPECT_TRUE(y == 3 || y == 4) << "row " << y;
                    ++fullRows;
                }
            }
            EXPECT_EQ(fullRows, 1);
        }
        if (vertical) {
            int fullColumns = 0;
            for (int x = 0; x < 8; ++x) {
                bool full = true;
                for (int y = 0; y < 8; ++y) {
                    full = full && at(x, y).red == 255 && at(x, y).green == 0;
                }
                if (full) {
                    EXPECT_TRUE(x == 3 || x == 4) << "column " << x;
                    ++fullColumns;
                }
            }
            EXPECT_EQ(fullColumns, 1);
        }
    }
}

TEST(XCairoPainter, PlainFillsNeedNoTile)
{
    XCairoImage target(10, 10);
    XCairoPainter painter(target.GetContext(), false);
    // A hatch is set before each type, so the null result proves that the old tile is dropped and
    // not merely that none was built.
    for (int type : {0, 1, 9, -1}) {
        SCOPED_TRACE(type);
        painter.SetFill(XFill(white, black, XFill::HorizontalHatch));
        ASSERT_NE(painter.GetHatch(), nullptr);
        painter.SetFill(XFill(XColour::Blue(), black, int16_t(type)));
        EXPECT_EQ(painter.GetHatch(), nullptr);
    }
}

TEST(XCairoPainter, UnknownFillTypeAfterAHatchDrawsSolid)
{
    XCairoImage target(100, 100);
    {
        XCairoPainter painter(target.GetContext(), false);
        painter.SetPen(XPen(red, 1.0, XPen::NoLine));
        painter.SetFill(XFill(white, black, XFill::HorizontalHatch));
        painter.SetFill(XFill(XColour::Blue(), black, 9));
        painter.DrawRectangle(10, 10, 80, 80);
    }
    // The area begins 10 units inside the rectangle. All 3600 pixels must be blue; a leftover
    // hatch would show white and red rows.
    EXPECT_EQ(CountPixels(ImageOf(target), 20, 20, 60, 60, XColour::Blue(), 10), 60 * 60);
}

TEST(XCairoPainter, HatchLinesKeepThePenColourCurrentWhenTheFillWasSet)
{
    const XColour green(0, 160, 0);
    XCairoImage target(100, 100);
    {
        XCairoPainter painter(target.GetContext(), false);
        painter.SetPen(XPen(red));
        painter.SetFill(XFill(white, black, XFill::HorizontalHatch));
        // The green pen changes only the outline, because the tile already holds its red lines.
        painter.SetPen(XPen(green, 2.0));
        painter.DrawRectangle(8, 8, 80, 80);
    }
    const wxImage image = ImageOf(target);
    // Tiles repeat from the page origin: every eighth row inside is a hatch line in the earlier pen's colour.
    int redRows = 0;
    // Rows 16 to 79 are 64 rows, eight whole tiles, with one line in each: hence 8 below. They
    // also stay clear of the outline round y = 8 and y = 88.
    for (int y = 16; y < 80; ++y) {
        if (CountPixels(image, 20, y, 60, 1, red, 10) == 60) {
            ++redRows;
            EXPECT_TRUE(y % 8 == 3 || y % 8 == 4) << "row " << y;
        }
    }
    EXPECT_EQ(redRows, 8);
    EXPECT_EQ(CountPixels(image, 20, 16, 60, 64, green, 60), 0);
    EXPECT_TRUE(PixelIs(image, 50, 8, green)) << DescribePixel(image, 50, 8);
}

TEST(XCairoPainter, DashedLinesLeaveGapsWhereThePatternSays)
{
    // Dash lengths in page units, measured from the start of the line at x = 10; the line covers pixel row 50.
    struct Case
    {
        int16_t style;
        // Used by the CustomDash cases only, and left empty for the other styles.
        std::vector<double> custom;
        // Places that must be black. For dashes {4, 4} the pattern repeats every 8 units, so 2 and
        // 10 are in the middle of dashes and 6 is in the middle of a gap.
        std::vector<double> on;
        std::vector<double> off;
    };
    const Case cases[] = {
        {XPen::Dash, {}, {4, 17, 30}, {10.5, 23.5, 36.5}},
        {XPen::Dot, {}, {0.5, 6.5, 12.5}, {3.5, 9.5}},
        {XPen::DashDot, {}, {4, 13.5, 23}, {10.5, 16.5, 29.5}},
        {XPen::DashDotDot, {}, {4, 13.5, 19.5, 29}, {10.5, 16.5, 22.5}},
        {XPen::LongDash, {}, {9, 32}, {20.5, 43.5}},
        {XPen::LongDashDot, {}, {9, 23.5, 38}, {20.5, 26.5}},
        {XPen::LongDashDotDot, {}, {9, 23.5, 29.5, 44}, {20.5, 26.5, 32.5}},
        {XPen::CustomDash, {4, 4}, {2, 10, 18}, {6, 14}},
        {XPen::SolidLine, {}, {2, 6, 10.5, 20.5}, {}},
        {XPen::SolidLine2, {}, {2, 6, 10.5, 20.5}, {}},
        // Arrays Cairo would refuse, or that would cut the line into dust, draw solid.
        {XPen::CustomDash, {0, 0}, {2, 6, 10.5, 20.5}, {}},
        {XPen::CustomDash, {4, -4}, {2, 6, 10.5, 20.5}, {}},
        {XPen::CustomDash, {0.1, 0.1}, {2, 6, 10.5, 20.5}, {}},
        {XPen::CustomDash, {}, {2, 6, 10.5, 20.5}, {}},
        {XPen::NoLine, {}, {}, {2, 6, 10.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        XCairoImage target(200, 100);
        {
            XCairoPainter painter(target.GetContext(), false);
            // Butt caps end each dash at its exact length; longer caps would reach into the gaps
            // and shift the places tested.
            XPen pen(black, 1.0, c.style, XPen::CapButt);
            XArray<double> dashes;
            for (double length : c.custom) {
                dashes.Append(length);
            }
            pen.SetDashes(dashes);
            painter.SetPen(pen);
            painter.DrawLine(10, 50.5, 190, 50.5);
        }
        const wxImage image = ImageOf(target);
        for (double at : c.on) {
            // The fraction is cut off: a distance of 10.5 gives pixel 20, which covers 10 to 11
            // units from the start of the line.
            const int x = int(10 + at);
            EXPECT_TRUE(PixelIs(image, x, 50, black, 60)) << DescribePixel(image, x, 50);
        }
        for (double at : c.off) {
            const int x = int(10 + at);
            EXPECT_TRUE(PixelIs(image, x, 50, white, 60)) << DescribePixel(image, x, 50);
        }
    }
}

TEST(XCairoPainter, AntialiasModesOutsideTheKnownOnesSwitchItOff)
{
    struct Case
    {
        int mode;
        bool smooth;
    };
    // Modes 0, 2 and 3 smooth the edges; 1 and every value outside 0 to 3 must draw hard ones.
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, false}, {-1, false}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        XCairoImage target(200, 200);
        {
            XCairoPainter painter(target.GetContext(), false);
            painter.SetAntialias(c.mode);
            // The mode is reported as it was set, even when drawing treats it as off.
            EXPECT_EQ(painter.GetAntialias(), c.mode);
            painter.SetPen(XPen(black, 1.5));
            // The line is slanted because a level one could fall on whole pixels and show no grey
            // even with smoothing on.
            painter.DrawLine(10, 10, 190, 150);
        }
        const wxImage image = ImageOf(target);
        int partial = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const int v = image.GetRed(x, y);
                // Counts greys well away from both black and white, the mark of a partly covered
                // pixel.
                partial += (v > 40 && v < 215) ? 1 : 0;
            }
        }
        if (c.smooth) {
            EXPECT_GT(partial, 50);
        } else {
            EXPECT_EQ(partial, 0);
        }
    }
}

TEST(XCairoPainter, BufferedPainterKeepsPenFillAndModeAcrossANewClipRect)
{
    const XColour blue = XColour::Blue();
    const XColour yellow = XColour::Yellow();
    XCairoImage target(200, 200);
    {
        XCairoPainter painter(target.GetContext(), true);
        ASSERT_TRUE(painter.IsBuffered());
        painter.SetPen(XPen(blue, 5.0));
        painter.SetFill(XFill(yellow));
        painter.SetAntialias(XPainter::AntialiasNone);
        // The clip is set after pen, fill and mode, and before any drawing, so the figures show
        // whether all three were carried over.
        painter.SetClipRect(XRect(0, 0, 200, 200));
        painter.DrawRectangle(20, 20, 100, 100);
        painter.DrawLine(130, 10, 190, 190);
    }
    const wxImage image = ImageOf(target);
    EXPECT_TRUE(PixelIs(image, 70, 70, yellow, 0)) << DescribePixel(image, 70, 70);
    EXPECT_TRUE(PixelIs(image, 20, 70, blue, 0)) << DescribePixel(image, 20, 70);
    // Halfway down the line from (130, 10) to (190, 190) is (160, 100), so this pixel is inside
    // the 5 wide stroke.
    EXPECT_TRUE(PixelIs(image, 160, 100, blue, 0)) << DescribePixel(image, 160, 100);
    // The three exact colours must account for all 40000 pixels. A single blended pixel would make
    // the sum too small, showing that the antialias mode was lost.
    const int plain = CountPixels(image, 0, 0, 200, 200, white, 0) + CountPixels(image, 0, 0, 200, 200, blue, 0) +
                      CountPixels(image, 0, 0, 200, 200, yellow, 0);
    EXPECT_EQ(plain, 200 * 200);
}

TEST(XCairoPainter, HatchSurvivesANewClipRect)
{
    XCairoImage target(100, 100);
    {
        XCairoPainter painter(target.GetContext(), true);
        painter.SetPen(XPen(red));
        painter.SetFill(XFill(white, black, XFill::VerticalHatch));
        // Takes away the outline after the tile was built, so the red counted below can only come
        // from the hatch.
        painter.SetPen(XPen(red, 1.0, XPen::NoLine));
        painter.SetClipRect(XRect(0, 0, 100, 100));
        painter.DrawRectangle(8, 8, 80, 80);
    }
    const wxImage image = ImageOf(target);
    int redColumns = 0;
    // Columns 16 to 79 hold eight tiles with one vertical line each. If the new clip had lost the
    // tile, no red column would be left.
    for (int x = 16; x < 80; ++x) {
        redColumns += CountPixels(image, x, 20, 1, 60, red, 10) == 60 ? 1 : 0;
    }
    EXPECT_EQ(redColumns, 8);
}

TEST(XCairoPainter, EllipseOutlineKeepsThePenWidthAllRound)
{
    XCairoImage target(200, 100);
    {
        XCairoPainter painter(target.GetContext(), false);
        painter.SetPen(XPen(black, 4.0));
        painter.SetFill(XFill(white, black, XFill::None));
        // The ellipse is four times as wide as it is high. Stretching a circle together with its
        // stroke would make the outline thicker at the ends than at the top.
        painter.DrawEllipse(20, 30, 160, 40);
    }
    const wxImage image = ImageOf(target);
    // The top of the outline is at y = 30, where a pen 4 wide spans 28 to 32. The left end, at x =
    // 20, spans 18 to 22 in the same way, and both counts may differ from 4 by one for smoothed
    // edges.
    const int acrossTop = CountPixels(image, 100, 20, 1, 20, black, 100);
    const int acrossEnd = CountPixels(image, 10, 50, 20, 1, black, 100);
    EXPECT_GE(acrossTop, 3);
    EXPECT_LE(acrossTop, 5);
    EXPECT_GE(acrossEnd, 3);
    EXPECT_LE(acrossEnd, 5);
}

TEST(XCairoPainter, DrawTextAtUsesThePenColour)
{
    XCairoImage target(200, 100);
    {
        XCairoPainter painter(target.GetContext(), false);
        painter.SetPen(XPen(red));
        // A different text colour is set on purpose: this call must take red from the pen, and no
        // blue may appear.
        painter.SetTextColour(XColour::Blue());
        painter.DrawTextAt("HHHHHH", 20, 20);
    }
    const wxImage image = ImageOf(target);
    EXPECT_GT(CountPixels(image, 0, 0, 200, 100, red, 60), 10);
    EXPECT_EQ(CountPixels(image, 0, 0, 200, 100, XColour::Blue(), 60), 0);
}
