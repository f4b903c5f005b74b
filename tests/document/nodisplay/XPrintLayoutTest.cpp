/*
 * Checks the arithmetic of printing on plain numbers, without a printer or a document. Page
 * numbers start at 1 here: the first tests cover which pages are offered, which exist and how a
 * requested range is cut to the document. The later ones give a sheet, margins and a page size to
 * Place and compare the resulting scale and offsets with values worked out by hand. Sheets and
 * offsets are in device units, margins in millimetres, and the units per millimetre join the two.
 */
#include "document/XPrintLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
// Puts all four numbers into one string, so a single comparison covers them and a failure shows
// them together: three pages with the last two selected read "1..3 sel 2..3".
std::string Text(const XPrintLayout::PageInfo& info)
{
    return std::to_string(info.minPage) + ".." + std::to_string(info.maxPage) + " sel " +
           std::to_string(info.fromPage) + ".." + std::to_string(info.toPage);
}

// A4 portrait at 600 device units an inch, the paper starting at the device origin.
XPrintLayout::Sheet A4At600()
{
    // A millimetre is 600 / 25.4, about 23.62 units, so the sheet measures about 4961 x 7016
    // units.
    XPrintLayout::Sheet sheet;
    sheet.paperWidth = 210 * 600 / 25.4;
    sheet.paperHeight = 297 * 600 / 25.4;
    sheet.unitsPerMmX = 600 / 25.4;
    sheet.unitsPerMmY = 600 / 25.4;
    return sheet;
}
} // namespace

TEST(PrintLayout, PageInformationOffersEveryPageOfTheDocument)
{
    // A count of zero or less gives 0 for all four numbers, which stands for a document with
    // nothing to print.
    const struct
    {
        int pageCount;
        const char* expected;
    } cases[] = {
        {0, "0..0 sel 0..0"},
        {1, "1..1 sel 1..1"},
        {3, "1..3 sel 1..3"},
        {-2, "0..0 sel 0..0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Text(XPrintLayout::PagesOf(c.pageCount))) << c.pageCount;
    }
}

TEST(PrintLayout, OnlyTheDocumentsPagesArePrinted)
{
    const struct
    {
        int pageCount;
        int n;
        bool expected;
    } cases[] = {
        {0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}, {1, 2, false},
        {3, 1, true},  {3, 3, true},  {3, 4, false}, {3, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, XPrintLayout::HasPage(c.pageCount, c.n)) << c.pageCount << " " << c.n;
    }
}

TEST(PrintLayout, ARangeIsClampedToTheDocument)
{
    // From and to both 0 ask for the whole document. The start is raised to 1 and the end lowered
    // to the last page, but a start beyond the end is kept: 4..9 of three pages becomes 4..3. A
    // start greater than the end therefore means that no page is selected.
    const struct
    {
        int pageCount;
        int from;
        int to;
        const char* expected;
    } cases[] = {
        {3, 0, 0, "1..3 sel 1..3"},      // every page
        {3, 2, 3, "1..3 sel 2..3"},
        {3, 2, 2, "1..3 sel 2..2"},
        {3, 2, 9, "1..3 sel 2..3"},      // beyond the end
        {3, -4, 1, "1..3 sel 1..1"},     // before the start
        {3, 4, 9, "1..3 sel 4..3"},      // nothing left
        {3, 3, 2, "1..3 sel 3..2"},      // reversed: nothing
        {1, 1, 1, "1..1 sel 1..1"},
        {0, 1, 3, "0..0 sel 0..0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Text(XPrintLayout::RangeOf(c.pageCount, c.from, c.to)))
            << c.pageCount << " " << c.from << ".." << c.to;
    }
}

TEST(PrintLayout, ThePaperIsFittedBetweenTheMarginsAndCentred)
{
    const double mm = 600 / 25.4;
    const struct
    {
        const char* name;
        XPrintLayout::Sheet sheet;
        XPrintLayout::Margins margins;
        // Width and height, then the page's origin. The expected offsets do not contain the
        // origin, so it has no part in the placement.
        XPrintLayout::Paper paper;
        // The smaller of the two possible scales. For the first case 180 mm / 794 is less than 267
        // mm / 1123, so the width decides, giving about 5.355 device units a pixel.
        double scale;
        double offsetX;
        // Half of the height left over is added to the top margin. In the last case the scaled
        // page is 2000 units high in an area of 2570, so the offset is -40 + 100 + 285 = 345.
        double offsetY;
    } cases[] = {
        // A4 page of 794 x 1123 pixels on A4 with 15 mm margins: the width is the tighter fit.
        {"a4 portrait", A4At600(), {15, 15, 15, 15}, {794, 1123, 209, 152}, 180 * mm / 794, 15 * mm,
         15 * mm + (267 * mm - 1123 * 180 * mm / 794) / 2},
        // No margins: a page of the paper's proportions fills the sheet.
        {"no margins", A4At600(), {0, 0, 0, 0}, {210, 297, 0, 0}, mm, 0, 0},
        // A landscape page on portrait paper: the width is the tighter fit, the page centred vertically.
        {"landscape page", A4At600(), {10, 20, 10, 20}, {1123, 794, 100, 100}, 190 * mm / 1123, 10 * mm,
         20 * mm + (257 * mm - 794 * 190 * mm / 1123) / 2},
        // Uneven margins move the area; a paper rectangle starting before the device origin moves it back.
        {"uneven margins and paper offset",
         {-30, -40, 2100, 2970, 10, 10}, {5, 10, 25, 30}, {180, 200, 0, 0}, 10, -30 + 50, -40 + 100 + (2570 - 2000) / 2},
    };
    for (const auto& c : cases) {
        XPrintLayout::Placement placement;
        ASSERT_TRUE(XPrintLayout::Place(c.sheet, c.margins, c.paper, placement)) << c.name;
        EXPECT_NEAR(c.scale, placement.scale, 1e-9) << c.name;
        EXPECT_NEAR(c.offsetX, placement.offsetX, 1e-6) << c.name;
        EXPECT_NEAR(c.offsetY, placement.offsetY, 1e-6) << c.name;
        // The paper's corners stay within the margins.
        const double right = c.sheet.paperX + c.sheet.paperWidth - c.margins.right * c.sheet.unitsPerMmX;
        const double bottom = c.sheet.paperY + c.sheet.paperHeight - c.margins.bottom * c.sheet.unitsPerMmY;
        // In the direction of the tighter fit the page ends exactly on the margin, so rounding
        // alone could push it over without the small allowance.
        EXPECT_LE(placement.offsetX + c.paper.width * placement.scale, right + 1e-6) << c.name;
        EXPECT_LE(placement.offsetY + c.paper.height * placement.scale, bottom + 1e-6) << c.name;
    }
}

TEST(PrintLayout, NothingIsPlacedWithoutRoomOrWithDamagedValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The margins fail by little: 110 + 110 mm against a width of 210, and 150 + 150 against a
    // height of 297. NaN needs its own case because every ordering comparison with it is false, so
    // a plain test for "too small" would let it through.
    const struct
    {
        const char* name;
        XPrintLayout::Sheet sheet;
        XPrintLayout::Margins margins;
        XPrintLayout::Paper paper;
    } cases[] = {
        {"margins wider than the paper", A4At600(), {110, 0, 110, 0}, {100, 100, 0, 0}},
        {"margins taller than the paper", A4At600(), {0, 150, 0, 150}, {100, 100, 0, 0}},
        {"empty page", A4At600(), {15, 15, 15, 15}, {0, 100, 0, 0}},
        {"negative page", A4At600(), {15, 15, 15, 15}, {100, -1, 0, 0}},
        {"empty sheet", {0, 0, 0, 0, 10, 10}, {0, 0, 0, 0}, {100, 100, 0, 0}},
        {"not a number", A4At600(), {nan, 15, 15, 15}, {100, 100, 0, 0}},
        {"infinite origin", A4At600(), {15, 15, 15, 15}, {100, 100, inf, 0}},
    };
    for (const auto& c : cases) {
        XPrintLayout::Placement placement;
        // A value that Place must overwrite: the 0 expected afterwards proves that a refusal
        // resets the scale instead of leaving the old one in place.
        placement.scale = 7;
        EXPECT_FALSE(XPrintLayout::Place(c.sheet, c.margins, c.paper, placement)) << c.name;
        EXPECT_EQ(0.0, placement.scale) << c.name;
    }
}
