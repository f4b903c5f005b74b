/*
 * Checks the arithmetic that turns a key or a wheel movement into a new scroll position, without
 * opening a window. A View carries the present position, the visible size and the furthest
 * position, and the static functions ForKey and ForWheel answer with the position to go to. Two
 * tables hold the cases, one for keys and one for the wheel, and a parameterised test runs each.
 * Expected distances are written in terms of lineStep, so the tables stay valid if the step
 * changes moderately.
 */
#include "widgets/XPageScroller.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <climits>

namespace
{
using View = XPageScroller::View;
constexpr int line = XPageScroller::lineStep;

// A view 500 × 400 scrolled to (100, 200) of a page that scrolls to (900, 1600).
View Middle()
{
    return View{wxPoint(100, 200), wxSize(500, 400), wxPoint(900, 1600)};
}

// The target is an absolute scroll position, not a distance, so the axis that a key leaves alone
// must repeat the view's own value.
struct KeyCase
{
    const char* what;
    int key;
    View view;
    wxPoint target;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's text on
// failure; without it the report would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.what;
}

class PageScrollerKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(PageScrollerKeys, MoveTheViewWithinTheScrollRange)
{
    const KeyCase& c = GetParam();
    // No case expects a negative position, so a ForKey that returned true without setting the
    // target would still fail the comparison.
    wxPoint target(-1, -1);
    ASSERT_TRUE(XPageScroller::ForKey(c.key, c.view, target));
    EXPECT_EQ(c.target, target);
}

const View atTop{wxPoint(0, 0), wxSize(500, 400), wxPoint(900, 1600)};
const View atEnd{wxPoint(900, 1600), wxSize(500, 400), wxPoint(900, 1600)};
// The furthest position is (0, 0), which is how a page smaller than its window is expressed:
// nothing is left to scroll.
const View fits{wxPoint(0, 0), wxSize(1500, 1400), wxPoint(0, 0)};

// Results are expected to be clamped to between zero and the furthest position. Page down from 200
// goes to 200 + 400 - line, keeping one line of the old screen in sight, while page up would land
// above the top and gives 0. In the 10 × 10 window, a screen less a line would be no use as a
// step, so a whole line is expected. The last case starts at INT_MAX, where adding a step in plain
// int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, PageScrollerKeys,
    ::testing::Values(KeyCase{"DownALine", WXK_DOWN, Middle(), wxPoint(100, 200 + line)},
                      KeyCase{"UpALine", WXK_UP, Middle(), wxPoint(100, 200 - line)},
                      KeyCase{"LeftALine", WXK_LEFT, Middle(), wxPoint(100 - line, 200)},
                      KeyCase{"RightALine", WXK_RIGHT, Middle(), wxPoint(100 + line, 200)},
                      KeyCase{"KeypadDown", WXK_NUMPAD_DOWN, Middle(), wxPoint(100, 200 + line)},
                      KeyCase{"PageDownIsAScreenLessALine", WXK_PAGEDOWN, Middle(), wxPoint(100, 200 + 400 - line)},
                      KeyCase{"PageUpStopsAtTheTop", WXK_PAGEUP, Middle(), wxPoint(100, 0)},
                      KeyCase{"HomeGoesToTheTop", WXK_HOME, Middle(), wxPoint(100, 0)},
                      KeyCase{"EndGoesToTheBottom", WXK_END, Middle(), wxPoint(100, 1600)},
                      KeyCase{"UpAtTheTopStays", WXK_UP, atTop, wxPoint(0, 0)},
                      KeyCase{"LeftAtTheEdgeStays", WXK_LEFT, atTop, wxPoint(0, 0)},
                      KeyCase{"DownAtTheBottomStays", WXK_DOWN, atEnd, wxPoint(900, 1600)},
                      KeyCase{"PageDownAtTheBottomStays", WXK_PAGEDOWN, atEnd, wxPoint(900, 1600)},
                      KeyCase{"RightAtTheEdgeStays", WXK_RIGHT, atEnd, wxPoint(900, 1600)},
                      KeyCase{"APageThatFitsDoesNotMove", WXK_PAGEDOWN, fits, wxPoint(0, 0)},
                      KeyCase{"EndOfAPageThatFits", WXK_END, fits, wxPoint(0, 0)},
                      // A tiny window still pages by at least a line.
                      KeyCase{"PageDownInATinyWindow", WXK_PAGEDOWN,
                              View{wxPoint(0, 0), wxSize(10, 10), wxPoint(100, 100)}, wxPoint(0, line)},
                      KeyCase{"PositionBeyondTheRangeIsBroughtBack", WXK_UP,
                              View{wxPoint(5000, 5000), wxSize(10, 10), wxPoint(100, 100)}, wxPoint(100, 100)},
                      KeyCase{"NoOverflowAtTheLimits", WXK_DOWN,
                              View{wxPoint(INT_MAX, INT_MAX), wxSize(INT_MAX, INT_MAX), wxPoint(INT_MAX, INT_MAX)},
                              wxPoint(INT_MAX, INT_MAX)}));

TEST(PageScrollerKeys, OtherKeysAreLeftToOthers)
{
    for (int key : {int('a'), int(WXK_RETURN), int(WXK_ESCAPE), int(WXK_DELETE), int(WXK_TAB), int(WXK_F1)}) {
        // A refused key must leave the caller's target untouched, and (-7, -7) is a value that no
        // scroll result could have.
        wxPoint target(-7, -7);
        EXPECT_FALSE(XPageScroller::ForKey(key, Middle(), target)) << key;
        EXPECT_EQ(wxPoint(-7, -7), target) << key;
    }
}

// Rotation divided by delta gives the notches, and lines is the distance for one notch. A positive
// rotation goes up or left, a negative one down or right.
struct WheelCase
{
    const char* what;
    int rotation;
    int delta;
    int lines;
    bool horizontal;
    View view;
    wxPoint target;
};

void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.what;
}

class PageScrollerWheel : public ::testing::TestWithParam<WheelCase>
{
};

TEST_P(PageScrollerWheel, ScrollsLinesOfTheNotch)
{
    const WheelCase& c = GetParam();
    EXPECT_EQ(c.target, XPageScroller::ForWheel(c.rotation, c.delta, c.lines, c.horizontal, c.view));
}

// A rotation of -40 with a delta of 120 is a third of a notch, and a third of 3 lines is 1 line
// down. A delta of 0 must give no movement instead of a division by zero, and 0 lines counts as
// one. In the last case INT_MIN times INT_MAX does not fit an int, yet the answer must still be
// the bottom, 1600, with x unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, PageScrollerWheel,
    ::testing::Values(WheelCase{"NotchTowardTheUserScrollsDown", -120, 120, 3, false, Middle(),
                                wxPoint(100, 200 + 3 * line)},
                      WheelCase{"NotchAwayScrollsUp", 120, 120, 3, false, Middle(), wxPoint(100, 200 - 3 * line)},
                      WheelCase{"TwoNotchesAtOnce", -240, 120, 3, false, Middle(), wxPoint(100, 200 + 6 * line)},
                      WheelCase{"SidewaysScrollsRight", -120, 120, 3, true, Middle(), wxPoint(100 + 3 * line, 200)},
                      WheelCase{"SidewaysAwayScrollsLeft", 120, 120, 3, true, Middle(), wxPoint(100 - 3 * line, 200)},
                      WheelCase{"SmoothWheelMovesItsShare", -40, 120, 3, false, Middle(), wxPoint(100, 200 + line)},
                      WheelCase{"StopsAtTheTop", 1200, 120, 3, false, Middle(), wxPoint(100, 0)},
                      WheelCase{"StopsAtTheBottom", -12000, 120, 3, false, Middle(), wxPoint(100, 1600)},
                      WheelCase{"APageThatFitsDoesNotMove", -120, 120, 3, false, fits, wxPoint(0, 0)},
                      WheelCase{"NoDeltaNoMove", -120, 0, 3, false, Middle(), wxPoint(100, 200)},
                      WheelCase{"NoLinesMeansOne", -120, 120, 0, false, Middle(), wxPoint(100, 200 + line)},
                      WheelCase{"NoOverflowAtTheLimits", INT_MIN, 1, INT_MAX, false, Middle(), wxPoint(100, 1600)}));
} // namespace
