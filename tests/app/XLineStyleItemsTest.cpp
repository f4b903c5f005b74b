// The popups' items and values both ways: every item's value finds the item again (an item numbered one off
// would not), values without an item show the "more" item, and the filled popups carry the command ids in order.
#include "app/XLineStyleItems.h"

#include "app/XCommandIds.h"
#include "render/XPen.h"
#include "widgets/XBitmapMenu.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace
{
using Items = XLineStyleItems;
using Ids = XCommandIds;

// One popup item and the line width it stands for, checked in both directions.
struct WeightCase
{
    int index;
    double width;
};

class WeightItems : public ::testing::TestWithParam<WeightCase>
{
};

// The width found for an item is fed back to get the item again, so two items with the same width,
// or a table shifted by one, fail in one direction or the other.
TEST_P(WeightItems, ItemAndWidthFindEachOther)
{
    const WeightCase& c = GetParam();
    EXPECT_EQ(c.width, Items::WidthOfItem(c.index));
    // Width 0 stands for no line, so that case asks with the NoLine style and every other width
    // asks with a visible style. For example item 0 asks with NoLine and 0.0, item 2 with
    // SolidLine and 3.0.
    const int style = c.width == 0 ? XPen::NoLine : XPen::SolidLine;
    EXPECT_EQ(c.index, Items::WeightItemOf(style, c.width));
}

// The widths do not follow from the index (item 3 is 5 wide, item 4 is 9), so each pair is written
// out. They are small whole numbers, which a double holds exactly, so comparing with EXPECT_EQ is
// sound.
INSTANTIATE_TEST_SUITE_P(All, WeightItems,
                         ::testing::Values(WeightCase{0, 0.0}, WeightCase{1, 1.0}, WeightCase{2, 3.0},
                                           WeightCase{3, 5.0}, WeightCase{4, 9.0}, WeightCase{5, 13.0},
                                           WeightCase{6, 17.0}));

TEST(WeightItems, OtherWidthsShowMoreAndAnInvisibleLineShowsNone)
{
    EXPECT_EQ(Items::weightMore, Items::WeightItemOf(XPen::SolidLine, 2.0));
    // The dash style plays no part here: a visible line of an unlisted width shows the "more" item
    // whatever its pattern.
    EXPECT_EQ(Items::weightMore, Items::WeightItemOf(XPen::Dash, 0.5));
    // The style wins over the width: 3.0 alone would be item 2, but an invisible line is item 0.
    EXPECT_EQ(0, Items::WeightItemOf(XPen::NoLine, 3.0));
    // The answer for an index without a width is -1.0, because 0.0 is already the real width of
    // item 0.
    EXPECT_EQ(-1.0, Items::WidthOfItem(Items::weightMore));
    EXPECT_EQ(-1.0, Items::WidthOfItem(-1));
}

struct PatternCase
{
    int index;
    int style;
};

class PatternItems : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(PatternItems, ItemAndStyleFindEachOther)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(c.style, Items::StyleOfItem(c.index));
    EXPECT_EQ(c.index, Items::PatternItemOf(c.style));
}

// These rows fix the popup order, which need not match the numeric order of the pen styles.
INSTANTIATE_TEST_SUITE_P(All, PatternItems,
                         ::testing::Values(PatternCase{0, XPen::NoLine}, PatternCase{1, XPen::SolidLine},
                                           PatternCase{2, XPen::LongDash}, PatternCase{3, XPen::Dash},
                                           PatternCase{4, XPen::Dot}, PatternCase{5, XPen::DashDot},
                                           PatternCase{6, XPen::DashDotDot}, PatternCase{7, XPen::LongDashDot},
                                           PatternCase{8, XPen::LongDashDotDot}));

TEST(PatternItems, StylesWithoutAnItemShowMore)
{
    EXPECT_EQ(Items::patternMore, Items::PatternItemOf(XPen::CustomDash));
    // A second solid style must not be taken for item 1, which belongs to SolidLine alone.
    EXPECT_EQ(Items::patternMore, Items::PatternItemOf(XPen::SolidLine2));
    EXPECT_EQ(-1, Items::StyleOfItem(Items::patternMore));
}

// One item and the head numbers at the two ends of the line, with 0 for an end without a head.
struct EndsCase
{
    int index;
    int start;
    int end;
};

class EndsItems : public ::testing::TestWithParam<EndsCase>
{
};

TEST_P(EndsItems, ItemAndPairFindEachOther)
{
    const EndsCase& c = GetParam();
    // No row of the table uses -7, so a call that returns true without writing both outputs is
    // caught by the comparisons below.
    int start = -7;
    int end = -7;
    ASSERT_TRUE(Items::EndsOfItem(c.index, start, end));
    EXPECT_EQ(c.start, start);
    EXPECT_EQ(c.end, end);
    EXPECT_EQ(c.index, Items::EndsItemOf(c.start, c.end));
}

INSTANTIATE_TEST_SUITE_P(All, EndsItems,
                         ::testing::Values(EndsCase{0, 0, 0}, EndsCase{1, 2, 0}, EndsCase{2, 0, 2},
                                           EndsCase{3, 2, 2}, EndsCase{4, 1, 0}, EndsCase{5, 0, 1},
                                           EndsCase{6, 1, 1}, EndsCase{7, 5, 0}, EndsCase{8, 0, 5},
                                           EndsCase{9, 5, 5}, EndsCase{10, 3, 0}, EndsCase{11, 0, 3},
                                           EndsCase{12, 3, 3}));

TEST(EndsItems, NoHeadIsZeroAndUnknownPairsShowMore)
{
    EXPECT_EQ(0, Items::EndsItemOf(-1, -1));
    // A negative head number counts as 0, so (-1, 1) is looked up as (0, 1), which is item 5.
    EXPECT_EQ(5, Items::EndsItemOf(-1, 1));
    EXPECT_EQ(Items::endsMore, Items::EndsItemOf(4, 0));
    // Heads 1 and 2 each have items of their own, but no item pairs them, so the lookup must match
    // both ends together.
    EXPECT_EQ(Items::endsMore, Items::EndsItemOf(1, 2));
    int start = 0;
    int end = 0;
    EXPECT_FALSE(Items::EndsOfItem(Items::endsMore, start, end));
}

TEST(LineStyleMenus, EachPopupCarriesItsIdsInOrder)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "popups");
    // A fill function with the first and last command id it must hand out; both ends are part of
    // the range.
    struct Popup
    {
        void (*fill)(XBitmapMenu&);
        int first;
        int last;
    };
    for (const Popup& popup : {Popup{&Items::FillWeightMenu, Ids::idWeightItemFirst, Ids::idWeightItemLast},
                               Popup{&Items::FillPatternMenu, Ids::idPatternItemFirst, Ids::idPatternItemLast},
                               Popup{&Items::FillEndsMenu, Ids::idEndsItemFirst, Ids::idEndsItemLast}}) {
        auto* menu = new XBitmapMenu(frame);
        popup.fill(*menu);
        // The 1 is added because the last id is included. The check also comes first so that a
        // short or long popup is reported as such and not as a run of wrong ids.
        ASSERT_EQ(popup.last - popup.first + 1, menu->GetItemCount());
        for (int index = 0; index < menu->GetItemCount(); ++index) {
            EXPECT_EQ(popup.first + index, menu->GetItemId(index));
        }
    }
    // A wxWidgets top-level window is given up with Destroy, not with delete.
    frame->Destroy();
}
} // namespace
