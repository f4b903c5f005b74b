/*
 * Checks the arithmetic behind grid positions: a range lists origin + k·step, from firstK upwards,
 * between two limits, and a separate function widens the step when the view is zoomed out. The
 * list tests expand a range through its count and index access, while the tests for unusable or
 * extreme input look at the count alone.
 */
#include "figures/XGridRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Index 0 is the first position listed, not the origin: origin 0, step 16 and low limit 40 give
// At(0) = 48.
std::vector<double> Positions(const XGridRange& range)
{
    std::vector<double> positions;
    for (int i = 0; i < range.Count(); ++i) {
        positions.push_back(range.At(i));
    }
    return positions;
}

}  // namespace

TEST(XGridRange, ListsTheStepsBetweenTheLimits)
{
    struct Case
    {
        const char* what;
        double origin, step, firstK, lo, hi;
        bool hiInclusive;
        std::vector<double> expected;
    };
    // In the first row 50 + 16 = 66 comes first, because firstK = 1 leaves out the origin, and 162
    // falls past 150. The low limit is inclusive; only the high one has a switch.
    const Case cases[] = {
        {"lines inside a page of width 100", 50, 16, 1, 0, 150, false, {66, 82, 98, 114, 130, 146}},
        {"end excluded", 0, 16, 1, 0, 96, false, {16, 32, 48, 64, 80}},
        {"end included", 0, 16, 0, 0, 96, true, {0, 16, 32, 48, 64, 80, 96}},
        {"starts at the low limit", 0, 16, 1, 40, 100, false, {48, 64, 80, 96}},
        {"low limit on a step", 0, 16, 1, 48, 64, true, {48, 64}},
        {"negative origin", -40, 10, 0, -5, 20, true, {0, 10, 20}},
        {"nothing between", 0, 16, 1, 17, 31, true, {}},
        {"inverted limits", 0, 16, 1, 50, 10, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Positions(XGridRange(c.origin, c.step, c.firstK, c.lo, c.hi, c.hiInclusive)), c.expected)
            << c.what;
    }
}

TEST(XGridRange, UnusableStepsGiveNoPositions)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so a plain "step < 1" test would let it through.
    for (double step : {0.999, 0.5, 0.0, -16.0, nan, inf, -inf}) {
        EXPECT_EQ(XGridRange(0, step, 0, 0, 1000, true).Count(), 0) << step;
    }
    for (double bad : {nan, inf, -inf}) {
        EXPECT_EQ(XGridRange(bad, 16, 0, 0, 1000, true).Count(), 0);
        EXPECT_EQ(XGridRange(0, 16, 0, bad, 1000, true).Count(), 0);
        EXPECT_EQ(XGridRange(0, 16, 0, 0, bad, true).Count(), 0);
    }
    EXPECT_EQ(XGridRange(0, 1, 0, 0, 3, true).Count(), 4);
}

TEST(XGridRange, FarAwayOriginsStayBoundedByTheVisibleSpan)
{
    // So far from the origin that adding one step no longer changes a position.
    for (double origin : {-1e20, 1e20, -1e300}) {
        // Doubles near 1e20 are 16384 apart, so adding 16 is lost. The bound is 1600 / 16 + 2 =
        // 102 positions.
        const XGridRange range(origin, 16, 0, 0, 1600, true);
        EXPECT_LE(range.Count(), 1600 / 16 + 2) << origin;
    }
}

TEST(XGridRange, ZoomedOutTheLinesDrawnSkipGridLinesToStayApartOnScreen)
{
    const struct
    {
        double step;
        double viewScale;
        // The step doubles until step·viewScale reaches 4: 16 at 0.2 gives 3.2, so 32 is used.
        // Steps below 1 and a scale of 0 return the step unchanged.
        double shown;
    } cases[] = {
        {16, 1.0, 16}, {16, 8.0, 16}, {16, 0.5, 16}, {16, 0.25, 16}, {16, 0.2, 32}, {16, 0.1, 64},
        {19, 0.1, 76}, {2, 1.0, 4},   {0, 0.1, 0},   {16, 0.0, 16},  {-4, 0.1, -4}, {0.5, 0.1, 0.5},
        {0.5, 1.0, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.shown, XGridRange::ShownStep(c.step, c.viewScale)) << c.step << " at " << c.viewScale;
    }
}
