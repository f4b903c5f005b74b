#include <gtest/gtest.h>

#include <climits>

#include "core/XCapacity.h"

TEST(XCapacity, GrowthRuleTable)
{
    struct Case
    {
        int units;
        int reserve;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 7},          // empty string
        {6, 1, 7},
        {7, 1, 15},         // 7 bytes no longer fit beside the terminator
        {14, 1, 15},
        {15, 1, 23},
        {62, 1, 63},
        {63, 1, 127},       // 64 bytes in all: the next power of two, so the terminator still fits
        {64, 1, 127},
        {127, 1, 255},
        {4094, 1, 4095},
        {4095, 1, 8191},
        {5000, 1, 8191},
        {1, 8, 8},          // arrays of doubles
        {8, 8, 16},
        {9, 8, 16},
        {55, 8, 56},
        {56, 8, 120},
        {4088, 8, 8184},
        {10000, 8, 16376},
        {1, 16, 8},
        {-5, 1, 7},
        {0x40000000, 1, INT_MAX},
        {INT_MAX, 8, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XGrowCapacity(c.units, c.reserve), c.expected) << c.units << " units, reserve " << c.reserve;
    }
}

TEST(XCapacity, ResultAlwaysExceedsTheUnitsAsked)
{
    for (int reserve : {1, 2, 4, 8, 16, 24, 48}) {
        for (int units = 0; units < 20000; ++units) {
            ASSERT_GT(XGrowCapacity(units, reserve), units) << units << " units, reserve " << reserve;
        }
    }
}
