/*
 * Checks the point test and the union of XRect, which is given as a corner, a width and a height.
 * Both are run over tables of cases, with the zero-size rectangle as the limit.
 */
#include "core/XRect.h"

#include <gtest/gtest.h>

TEST(XRect, ContainsIsInclusiveOnEdgesAndCorners)
{
    const XRect r(10, 20, 30, 40);
    struct Case { double x, y; bool inside; };
    // The far corner is 10 + 30 = 40 and 20 + 40 = 60, so 40 and 60 are inside and 40.001 is not.
    const Case cases[] = {
        {10, 20, true},   {40, 20, true},   {10, 60, true},  {40, 60, true},  // corners
        {25, 20, true},   {25, 60, true},   {10, 40, true},  {40, 40, true},  // edges
        {25, 40, true},                                                      // interior
        {9.999, 40, false}, {40.001, 40, false}, {25, 19.999, false}, {25, 60.001, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(XRect, ZeroSizeRectangleContainsOnlyItsCorner)
{
    const XRect r(5, 5, 0, 0);
    EXPECT_TRUE(r.Contains(5, 5));
    EXPECT_FALSE(r.Contains(5, 5.5));
}

TEST(XRect, UnionCoversBothRectangles)
{
    struct Case { XRect a, b, expected; };
    // In the fourth row the right edge is max(-3, 5) = 5 and the bottom max(5, -5) = 5, so the
    // width is 5 + 5 = 10 and the height 5 + 6 = 11.
    const Case cases[] = {
        {XRect(0, 0, 10, 10), XRect(5, 5, 10, 10), XRect(0, 0, 15, 15)},
        {XRect(5, 5, 10, 10), XRect(0, 0, 1, 1), XRect(0, 0, 15, 15)},
        {XRect(0, 0, 10, 10), XRect(2, 2, 3, 3), XRect(0, 0, 10, 10)},
        {XRect(-5, 3, 2, 2), XRect(4, -6, 1, 1), XRect(-5, -6, 10, 11)},
        // An empty rectangle is not skipped: its corner still counts.
        {XRect(10, 10, 5, 5), XRect(0, 0, 0, 0), XRect(0, 0, 15, 15)},
        {XRect(0, 0, 0, 0), XRect(20, 30, 0, 0), XRect(0, 0, 20, 30)},
    };
    for (const Case& c : cases) {
        // Union changes its object, so it works on a copy.
        XRect r = c.a;
        r.Union(c.b);
        EXPECT_TRUE(r.IsEqual(c.expected))
            << r.x << "," << r.y << "," << r.width << "," << r.height;
    }
}
