/*
 * Checks the conversion between client pixels and page units: a client position is the page
 * position times the zoom less the scroll, so the scroll counts in pixels. Tables of cases cover
 * points, zoom limits and zoom steps, while rectangles and lengths use one fixed view. The scroll
 * that keeps a point in place is checked by feeding it into a new transform.
 */
#include "editing/XViewTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each row is read both ways, client to page and back, so its two points must match exactly. At
// zoom 2 and scroll (301, 7), client (1, 1) gives (302 / 2, 8 / 2) = (151, 4).
struct PointCase
{
    double zoom;
    double scrollX;
    double scrollY;
    XPoint client;
    XPoint page;
};

}  // namespace

TEST(XViewTransform, ClientPixelsAndPageUnitsConvertBothWaysAtEveryZoomAndScroll)
{
    const PointCase cases[] = {
        {1.0, 0, 0, {0, 0}, {0, 0}},
        {1.0, 0, 0, {120, 80}, {120, 80}},
        {1.0, 30, 50, {120, 80}, {150, 130}},
        {0.5, 0, 0, {120, 80}, {240, 160}},
        {0.5, 30, 50, {120, 80}, {300, 260}},
        {0.5, 31, 0, {0, 1}, {62, 2}},
        {2.0, 0, 0, {120, 80}, {60, 40}},
        {2.0, 30, 50, {120, 80}, {75, 65}},
        {2.0, 301, 7, {1, 1}, {151, 4}},
        {2.0, 30, 50, {-10, -20}, {10, 15}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " scrolled " << c.scrollX << "," << c.scrollY);
        const XViewTransform view(c.zoom, c.scrollX, c.scrollY);
        const XPoint page = view.ToPage(c.client);
        EXPECT_DOUBLE_EQ(c.page.x, page.x);
        EXPECT_DOUBLE_EQ(c.page.y, page.y);
        const XPoint client = view.ToScreen(c.page);
        EXPECT_DOUBLE_EQ(c.client.x, client.x);
        EXPECT_DOUBLE_EQ(c.client.y, client.y);
    }
}

// The corner maps to 100 * 2 - 30 = 170 and 40 * 2 - 50 = 30. Width, height and plain lengths only
// scale and ignore the scroll: 7 pixels are 3.5 units.
TEST(XViewTransform, RectanglesAndLengthsScaleWithTheZoomAndMoveWithTheScroll)
{
    const XViewTransform view(2.0, 30, 50);
    const XRect shown = view.ToScreen(XRect(100, 40, 25, 10));
    EXPECT_DOUBLE_EQ(170, shown.x);
    EXPECT_DOUBLE_EQ(30, shown.y);
    EXPECT_DOUBLE_EQ(50, shown.width);
    EXPECT_DOUBLE_EQ(20, shown.height);
    const XRect back = view.ToPage(shown);
    EXPECT_DOUBLE_EQ(100, back.x);
    EXPECT_DOUBLE_EQ(40, back.y);
    EXPECT_DOUBLE_EQ(25, back.width);
    EXPECT_DOUBLE_EQ(10, back.height);
    EXPECT_DOUBLE_EQ(3.5, view.ToPageLength(7));
    EXPECT_DOUBLE_EQ(14, view.ToScreenLength(7));
}

// Finite zooms are held between 0.1 and 8, so -2 becomes 0.1. Infinity becomes 1 and not the upper
// limit. The constructor must apply the same rule as ClampZoom.
TEST(XViewTransform, ZoomsOutsideTheLimitsAreClampedAndNonFiniteOnesAreFullScale)
{
    const struct
    {
        double asked;
        double kept;
    } cases[] = {
        {1.0, 1.0},   {0.1, 0.1}, {8.0, 8.0},           {0.05, 0.1},          {9.0, 8.0},
        {-2.0, 0.1},  {0.0, 0.1}, {NAN, 1.0},           {INFINITY, 1.0},      {-INFINITY, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.kept, XViewTransform::ClampZoom(c.asked)) << c.asked;
        EXPECT_DOUBLE_EQ(c.kept, XViewTransform(c.asked, 0, 0).GetZoom()) << c.asked;
    }
}

// At zoom 2 the scroll has to be 666.5 - 217 = 449.5 across and 243 - 45 = 198 down. At 0.1 it is
// negative, 33.325 - 217 = -183.675, so ScrollKeeping must not cut it off at zero.
TEST(XViewTransform, TheScrollKeepingAPointPutsItUnderTheSameClientPixel)
{
    const double zooms[] = {0.1, 0.5, 0.75, 1.0, 1.5, 2.0, 8.0};
    const XPoint page(333.25, 121.5);
    const XPoint client(217, 45);
    for (double zoom : zooms) {
        const XPoint scroll = XViewTransform::ScrollKeeping(page, client, zoom);
        const XPoint shown = XViewTransform(zoom, scroll.x, scroll.y).ToScreen(page);
        EXPECT_NEAR(client.x, shown.x, 1e-9) << zoom;
        EXPECT_NEAR(client.y, shown.y, 1e-9) << zoom;
    }
}

// A step leads to the nearest entry in the given direction: from 1.2 up to 1.5 or down to 1.0. At
// 8 and 0.1 a step further out changes nothing, nor does direction 0.
TEST(XViewTransform, ZoomStepsRunThroughTheBoxEntriesToTheLimits)
{
    const struct
    {
        double from;
        int direction;
        double to;
    } cases[] = {
        {1.0, 1, 1.5},   {1.5, 1, 2.0},   {2.0, 1, 3.0},   {4.0, 1, 6.0},   {8.0, 1, 8.0},   {0.1, 1, 0.25},
        {1.0, -1, 0.75}, {0.75, -1, 0.5}, {0.5, -1, 0.25}, {0.1, -1, 0.1},  {8.0, -1, 6.0},
        // Between steps, and a hair off one (a fitted zoom): the next step in that direction.
        {1.2, 1, 1.5},   {1.2, -1, 1.0},  {1.0000000001, 1, 1.5}, {0.9999999999, -1, 0.75},
        {1.0, 0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.to, XViewTransform::StepZoom(c.from, c.direction)) << c.from << " " << c.direction;
    }
}
