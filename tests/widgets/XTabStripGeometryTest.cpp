/*
 * Checks the pixel arithmetic of a tab strip with plain numbers and no window: where tabs are
 * laid, which tab a point hits, and how far the strip may scroll. Layout tests build a small strip
 * from text widths and query the resulting tabs. Scrolling tests pass bare offsets, extents and
 * widths, so each call stands alone and no state passes between them. Most checks are table rows
 * fed through parameterised tests, where adding a row adds a case.
 */
#include "widgets/XTabStripGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using G = XTabStripGeometry;

// Tabs laid out from text widths, as the strip does, in a strip `height` pixels high.
class Strip
{
public:
    // Place fills in one tab and returns the left edge for the next, so tabs must be placed from
    // left to right. Texts 30 wide start at 0, 50 and 100.
    Strip(std::initializer_list<int> textWidths, int height = 20)
    {
        int x = 0;
        for (int width : textWidths) {
            owned.push_back(std::make_unique<XFolderTab>());
            x = G::Place(*owned.back(), x, width, height);
            tabs.Append(owned.back().get());
        }
    }

    // Owns the tabs that the raw pointers in the array below refer to. Each tab has its own heap
    // allocation, so those pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<XFolderTab>> owned;
    XArray<XFolderTab*> tabs;
};

// A tab advances the next one by its text width plus 20, while its outline spans the width plus 27
// and its rectangle the width plus 28. For width 13 the outline ends at x 40 and the next begins
// at 33, which gives the 7; the rectangle ends one pixel later, hence 8. Width 0 shows that a tab
// without text keeps the same padding.
TEST(TabStripGeometry, NeighbouringOutlinesOverlapBySevenPixels)
{
    for (int w : {0, 13, 40, 117}) {
        Strip strip({w, w, w}, 20);
        const XFolderTab& a = *strip.tabs[0];
        const XFolderTab& b = *strip.tabs[1];
        EXPECT_EQ(0, a.rect.x);
        EXPECT_EQ(w + 20, b.rect.x) << w;
        EXPECT_EQ(2 * (w + 20), strip.tabs[2]->rect.x) << w;
        EXPECT_EQ(w + 27, a.points[3].x - a.points[0].x) << "outline width";
        EXPECT_EQ(7, a.points[3].x - b.points[0].x) << "overlap of outlines";
        EXPECT_EQ(8, a.rect.x + a.rect.width - b.rect.x) << "overlap of rectangles";
    }
}

// The points run top left, bottom left, bottom right, top right and name the last pixels drawn.
// The rectangle's size counts pixels, so it is one larger each way: 58 by 21 for a corner at (57,
// 20).
TEST(TabStripGeometry, TabOutlineRunsDownToTheStripHeight)
{
    Strip strip({30}, 20);
    const XFolderTab& tab = *strip.tabs[0];
    EXPECT_EQ(wxRect(0, 0, 58, 21), tab.rect);
    EXPECT_EQ(wxPoint(0, 0), tab.points[0]);
    EXPECT_EQ(wxPoint(0, 20), tab.points[1]);
    EXPECT_EQ(wxPoint(57, 20), tab.points[2]);
    EXPECT_EQ(wxPoint(57, 0), tab.points[3]);
    EXPECT_FALSE(tab.slanted);
}

struct HitCase
{
    const char* name;
    // The point is relative to the visible strip, before the scroll offset is added. The order
    // here differs from the HitTest call, which takes the selected index first.
    int x, y, scrollOffset, selected;
    int expected;
};

// googletest finds this overload through the namespace of its argument, so it must stay beside the
// struct. A failure then shows the row's name, which matters because the generated test names
// carry just an index.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripHitTest : public ::testing::TestWithParam<HitCase>
{
};

// Three tabs with texts 30 pixels wide: [0, 58), [50, 108), [100, 158), rows 0 to 20.
TEST_P(TabStripHitTest, FindsTheTabDrawnUnderThePoint)
{
    const HitCase& c = GetParam();
    Strip strip({30, 30, 30}, 20);
    EXPECT_EQ(c.expected, G::HitTest(strip.tabs, c.selected, c.x, c.y, c.scrollOffset));
}

// At x 55 the first two tabs overlap: the selected one wins, and if neither is selected the later
// one does. Scrolled rows add the offset first, so 44 with offset 16 looks up 60, past the first
// tab's end at 58. Row 20 still hits because the rectangles are 21 high.
INSTANTIATE_TEST_SUITE_P(
    Table, TabStripHitTest,
    ::testing::Values(HitCase{"InsideFirst", 10, 5, 0, 0, 0},
                      HitCase{"InsideMiddle", 70, 5, 0, 0, 1},
                      HitCase{"LastColumnOfLast", 157, 5, 0, 0, 2},
                      HitCase{"RightOfAllTabs", 158, 5, 0, 0, -1},
                      HitCase{"BottomRow", 10, 20, 0, 0, 0},
                      HitCase{"BelowTheStrip", 10, 21, 0, 0, -1},
                      HitCase{"AboveTheStrip", 10, -1, 0, 0, -1},
                      HitCase{"OverlapSelectedLeftTabLiesOnTop", 55, 5, 0, 0, 0},
                      HitCase{"OverlapSelectedRightTabLiesOnTop", 55, 5, 0, 1, 1},
                      HitCase{"OverlapUnselectedLaterTabLiesOnTop", 55, 5, 0, 2, 1},
                      HitCase{"ScrolledTenRightOfTabLeftEdgeOnScreen", 50 - 16 + 10, 5, 16, 0, 1},
                      HitCase{"ScrolledLeftOfTheStripStart", 0, 5, 16, 0, 0},
                      HitCase{"ScrolledLastTabEnd", 157 - 40, 5, 40, 0, 2},
                      HitCase{"ScrolledPastLastTab", 158 - 40, 5, 40, 0, -1},
                      HitCase{"SelectedIndexOutOfRangeIsIgnored", 70, 5, 0, 9, 1}));

struct VisibleFromCase
{
    const char* name;
    int left;
    // Index of the first tab whose right edge lies beyond left, or the number of tabs when there
    // is none.
    int expected;
};

void PrintTo(const VisibleFromCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripFirstVisible : public ::testing::TestWithParam<VisibleFromCase>
{
};

// The same three tabs: right edges 58, 108 and 158.
TEST_P(TabStripFirstVisible, StartsAtTheFirstTabReachingPastTheLeftEdge)
{
    const VisibleFromCase& c = GetParam();
    Strip strip({30, 30, 30}, 20);
    EXPECT_EQ(c.expected, G::FirstVisible(strip.tabs, c.left));
}

// Right edges are exclusive: 57 still gives the first tab, 58 the second. In the overlap at 55 the
// lower index is expected, whatever is drawn on top.
INSTANTIATE_TEST_SUITE_P(Table, TabStripFirstVisible,
                         ::testing::Values(VisibleFromCase{"LeftOfTheStrip", -10, 0},
                                           VisibleFromCase{"StripStart", 0, 0},
                                           VisibleFromCase{"LastColumnOfFirst", 57, 0},
                                           VisibleFromCase{"JustPastFirst", 58, 1},
                                           VisibleFromCase{"InTheOverlap", 55, 0},
                                           VisibleFromCase{"LastColumnOfMiddle", 107, 1},
                                           VisibleFromCase{"JustPastMiddle", 108, 2},
                                           VisibleFromCase{"LastColumnOfLast", 157, 2},
                                           VisibleFromCase{"PastEveryTab", 158, 3},
                                           VisibleFromCase{"FarPastEveryTab", 100000, 3}));

// Compares the result with a plain scan at every offset from just before the strip to just past
// its extent. The uneven widths, zeros included, put the right edges at irregular distances,
// though they still rise from tab to tab.
TEST(TabStripGeometry, FirstVisibleAgreesWithALookAtEveryTab)
{
    Strip strip({0, 100, 5, 40, 1, 1, 250, 13, 0, 0, 77}, 20);
    const int extent = G::Extent(strip.tabs);
    for (int left = -5; left <= extent + 5; ++left) {
        int expected = 0;
        // The count is tested first, so the scan stops at the number of tabs instead of indexing
        // past the end.
        while (expected < strip.tabs.Count()
               && strip.tabs[expected]->rect.x + strip.tabs[expected]->rect.width <= left) {
            ++expected;
        }
        // ASSERT leaves the test at the first mismatch; EXPECT could report hundreds of offsets
        // for one mistake.
        ASSERT_EQ(expected, G::FirstVisible(strip.tabs, left)) << "left " << left;
    }
}

// Selected index 0 is passed although there is no tab 0, so the hit test must cope with a
// selection that has nothing behind it.
TEST(TabStripGeometry, EmptyStripHitsNothingAndHasNoExtent)
{
    XArray<XFolderTab*> none;
    EXPECT_EQ(-1, G::HitTest(none, 0, 5, 5, 0));
    EXPECT_EQ(0, G::Extent(none));
    EXPECT_EQ(0, G::FirstVisible(none, 0));
    for (int button = 0; button < 4; ++button) {
        EXPECT_FALSE(G::CanScroll(button, 0, 0, 100)) << button;
    }
}

struct EnableCase
{
    const char* name;
    int scrollOffset, extent, clientWidth;
    // Whether each button is expected to be enabled for this offset.
    bool first, previous, next, last;
};

void PrintTo(const EnableCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripButtons : public ::testing::TestWithParam<EnableCase>
{
};

TEST_P(TabStripButtons, AreEnabledOnlyWhenTheyCanScroll)
{
    const EnableCase& c = GetParam();
    EXPECT_EQ(c.first, G::CanScroll(G::firstButton, c.scrollOffset, c.extent, c.clientWidth));
    EXPECT_EQ(c.previous, G::CanScroll(G::previousButton, c.scrollOffset, c.extent, c.clientWidth));
    EXPECT_EQ(c.next, G::CanScroll(G::nextButton, c.scrollOffset, c.extent, c.clientWidth));
    EXPECT_EQ(c.last, G::CanScroll(G::lastButton, c.scrollOffset, c.extent, c.clientWidth));
    // A number that belongs to no button must be refused at any offset, even where all four
    // buttons are enabled.
    EXPECT_FALSE(G::CanScroll(4, c.scrollOffset, c.extent, c.clientWidth));
}

// The rows fit these rules: first needs a nonzero offset, previous a positive one, next and last
// need extent minus offset to exceed the client width. With extent 400 and width 300, offset 16
// leaves 384 and enables both, offset 100 leaves exactly 300 and enables neither.
INSTANTIATE_TEST_SUITE_P(
    Table, TabStripButtons,
    ::testing::Values(EnableCase{"AllTabsVisibleNotScrolled", 0, 158, 300, false, false, false, false},
                      EnableCase{"LastTabEndsOnTheStripEdge", 0, 300, 300, false, false, false, false},
                      EnableCase{"LastTabOnePixelCut", 0, 301, 300, false, false, true, true},
                      EnableCase{"ScrolledAndLastCut", 16, 400, 300, true, true, true, true},
                      EnableCase{"ScrolledToTheEnd", 100, 400, 300, true, true, false, false},
                      EnableCase{"ScrolledPastTheEnd", 120, 400, 300, true, true, false, false},
                      EnableCase{"NegativeOffsetOnlyFirstResets", -8, 100, 300, true, false, false, false}));

struct ScrollCase
{
    const char* name;
    int scrollOffset, extent, clientWidth;
    // Expected new offsets, not distances moved.
    int previous, next, last;
};

void PrintTo(const ScrollCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripScrolling : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(TabStripScrolling, MovesByEightOrToTheEnd)
{
    const ScrollCase& c = GetParam();
    EXPECT_EQ(c.previous, G::ScrollPrevious(c.scrollOffset));
    EXPECT_EQ(c.next, G::ScrollNext(c.scrollOffset, c.extent, c.clientWidth));
    EXPECT_EQ(c.last, G::ScrollLast(c.scrollOffset, c.extent, c.clientWidth));
}

// Previous stops at zero, so 5 becomes 0. Next takes a full step while anything is hidden: at 96
// the remaining 304 exceed 300, so it goes to 104, beyond the end offset of 100. Last goes to
// exactly extent minus width.
INSTANTIATE_TEST_SUITE_P(Table, TabStripScrolling,
                         ::testing::Values(ScrollCase{"NothingHidden", 0, 200, 300, 0, 0, 0},
                                           ScrollCase{"StartOfLongStrip", 0, 400, 300, 0, 8, 100},
                                           ScrollCase{"PreviousStopsAtZero", 5, 400, 300, 0, 13, 100},
                                           ScrollCase{"MiddleOfLongStrip", 40, 400, 300, 32, 48, 100},
                                           ScrollCase{"AtTheEnd", 100, 400, 300, 92, 100, 100},
                                           ScrollCase{"NextMayPassTheEndOnce", 96, 400, 300, 88, 104, 100}));

struct VisibleCase
{
    const char* name;
    int scrollOffset;
    // In strip coordinates, without the scroll offset taken off.
    wxRect tab;
    int clientWidth;
    int expected;
};

void PrintTo(const VisibleCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripEnsureVisible : public ::testing::TestWithParam<VisibleCase>
{
};

TEST_P(TabStripEnsureVisible, ScrollsJustEnoughToShowTheTab)
{
    const VisibleCase& c = GetParam();
    EXPECT_EQ(c.expected, G::EnsureVisible(c.scrollOffset, c.tab, c.clientWidth));
}

// A tab cut off on the right moves its right edge to the view's edge: 250 + 58 - 300 gives 8. That
// would give 200 for the 400 wide tab and hide its start, so the result is held at the tab's left
// edge, 100. A client width of 0 leaves the offset alone.
INSTANTIATE_TEST_SUITE_P(
    Table, TabStripEnsureVisible,
    ::testing::Values(VisibleCase{"AlreadyVisible", 0, wxRect(50, 0, 58, 21), 300, 0},
                      VisibleCase{"LeftOfTheView", 80, wxRect(50, 0, 58, 21), 300, 50},
                      VisibleCase{"RightOfTheView", 0, wxRect(300, 0, 58, 21), 300, 58},
                      VisibleCase{"PartlyRight", 0, wxRect(250, 0, 58, 21), 300, 8},
                      VisibleCase{"WiderThanTheViewShowsItsLeftEdge", 0, wxRect(100, 0, 400, 21), 300, 100},
                      VisibleCase{"UnsizedStripKeepsItsOffset", 0, wxRect(100, 0, 58, 21), 0, 0}));

struct ClampCase
{
    const char* name;
    int scrollOffset, extent, clientWidth;
    int expected;
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabStripClamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(TabStripClamp, LeavesNoEmptyEndAfterTheStripGrows)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(c.expected, G::Clamp(c.scrollOffset, c.extent, c.clientWidth));
}

// The offset is held between 0 and extent minus client width. Growing to 350 lowers the limit to
// 50; at 500 the limit would be negative, so 0 applies. With width 0 the limit is 400 and 30
// stays.
INSTANTIATE_TEST_SUITE_P(Table, TabStripClamp,
                         ::testing::Values(ClampCase{"WithinRange", 40, 400, 300, 40},
                                           ClampCase{"StripGrew", 100, 400, 350, 50},
                                           ClampCase{"StripNowFitsAll", 100, 400, 500, 0},
                                           ClampCase{"Negative", -8, 400, 300, 0},
                                           ClampCase{"UnsizedStrip", 30, 400, 0, 30}));
} // namespace
