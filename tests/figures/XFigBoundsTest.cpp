// The bounds of stored figure geometry at their edges: the largest values believed pass, the next ones do not.
#include "figures/XFigBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/XMatrix.h"

namespace {

constexpr double maxC = XFigBounds::maxCoordinate;
constexpr double maxL = XFigBounds::maxLinear;
constexpr double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
// The very next double above each limit, so that the cases show the limits themselves to be
// included and leave no gap between accepted and refused values.
const double beyondC = std::nextafter(maxC, infinity);
const double beyondL = std::nextafter(maxL, infinity);

}  // namespace

TEST(XFigBounds, CoordinatesAreFiniteAndWithinTheBound)
{
    struct Case
    {
        double value;
        bool usable;
    };
    // There is no least magnitude: both zeros and the smallest denormal pass. Infinities and
    // not-a-number must be refused as well as finite values that are too large.
    const Case cases[] = {
        {0.0, true},
        {-0.0, true},
        {std::numeric_limits<double>::denorm_min(), true},
        {maxC, true},
        {-maxC, true},
        {beyondC, false},
        {-beyondC, false},
        {1e12, false},
        {-1e300, false},
        {infinity, false},
        {-infinity, false},
        {notANumber, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XFigBounds::IsCoordinate(c.value), c.usable) << c.value;
    }
    // An empty list holds nothing unusable, so it passes. The bad value is put in the middle and
    // then at the end to show that the whole list is examined.
    EXPECT_TRUE(XFigBounds::AreCoordinates({}));
    EXPECT_TRUE(XFigBounds::AreCoordinates({-maxC, 0.5, maxC}));
    EXPECT_FALSE(XFigBounds::AreCoordinates({0.5, notANumber, 0.5}));
    EXPECT_FALSE(XFigBounds::AreCoordinates({0.5, 0.5, beyondC}));
}

TEST(XFigBounds, TransformsAreBoundedInvertibleAndPlacedWithinTheCoordinateBound)
{
    const double rad = 137.0 * M_PI / 180.0;
    const double leastDet = XFigBounds::minDeterminant;
    struct Case
    {
        const char* what;
        // Entries are given in the order xx, yx, xy, yy, x0, y0, and the determinant is xx * yy -
        // yx * xy.
        XMatrix m;
        bool usable;
    };
    // A usable matrix needs bounded entries, a translation within the coordinate bound and a
    // determinant that is not too small in magnitude; its sign does not matter, as the mirror has
    // -1. The shear gives 1 - 0.5 * 0.25 = 0.875. Shrinking by 1e-4 each way gives 1e-8, which
    // passes, while 1e-7 gives 1e-14, which does not. The matrix (2, 1, 4, 2) gives 4 - 4 = 0.
    // With four infinite entries the determinant is infinity minus infinity, not a number, for
    // which a plain "less than the minimum" comparison would be false.
    const Case cases[] = {
        {"identity", XMatrix(), true},
        {"rotation", XMatrix(std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 3, 4), true},
        {"shear", XMatrix(1, 0.5, 0.25, 1, 0, 0), true},
        {"mirror", XMatrix(-1, 0, 0, 1, 0, 0), true},
        {"largest scale", XMatrix(maxL, 0, 0, -maxL, 0, 0), true},
        {"largest entries that are not singular", XMatrix(maxL, -maxL, maxL, maxL, 0, 0), true},
        {"shrunk 10^4 times each way", XMatrix(1e-4, 0, 0, 1e-4, 0, 0), true},
        {"least determinant", XMatrix(0, -1, leastDet, 0, 0, 0), true},
        {"farthest translation", XMatrix(1, 0, 0, 1, -maxC, maxC), true},
        {"stretched (fuzzing: a dashed stroke never ended)", XMatrix(1, 1e10, 0, 1, 0, 0), false},
        {"moved away (fuzzing: the toolkit's range assertion)", XMatrix(1, 0, 0, 1, 1e12, 0), false},
        {"scaled (fuzzing: a negative font size)", XMatrix(1, 0, 0, 262144, 0, 0), false},
        {"xx beyond", XMatrix(beyondL, 0, 0, 1, 0, 0), false},
        {"yx beyond", XMatrix(1, -beyondL, 0, 1, 0, 0), false},
        {"xy beyond", XMatrix(1, 0, beyondL, 1, 0, 0), false},
        {"yy beyond", XMatrix(1, 0, 0, -beyondL, 0, 0), false},
        {"x0 beyond", XMatrix(1, 0, 0, 1, beyondC, 0), false},
        {"y0 beyond", XMatrix(1, 0, 0, 1, 0, -beyondC), false},
        {"zero", XMatrix(0, 0, 0, 0, 0, 0), false},
        {"collapsed onto a line", XMatrix(2, 1, 4, 2, 0, 0), false},
        {"largest entries collapsed", XMatrix(maxL, maxL, maxL, maxL, 0, 0), false},
        {"shrunk 10^7 times each way", XMatrix(1e-7, 0, 0, 1e-7, 0, 0), false},
        {"below the least determinant", XMatrix(1, 0, 0, std::nextafter(leastDet, 0.0), 0, 0), false},
        {"not a number", XMatrix(notANumber, 0, 0, 1, 0, 0), false},
        {"infinite entry", XMatrix(1, 0, 0, 1, 0, infinity), false},
        {"infinite entries whose determinant is not a number",
         XMatrix(infinity, infinity, infinity, infinity, 0, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XFigBounds::IsTransform(c.m), c.usable) << c.what;
    }
}
