/*
 * Range checks built on comparisons that fail for NaN and infinity; the transform test bounds the
 * linear entries first, so the determinant it computes afterwards cannot overflow.
 */
#include "figures/XFigBounds.h"

#include <cmath>

#include "core/XMatrix.h"

bool XFigBounds::IsCoordinate(double value)
{
    // NaN fails the comparison.
    return std::fabs(value) <= maxCoordinate;
}

bool XFigBounds::AreCoordinates(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!IsCoordinate(value)) {
            return false;
        }
    }
    return true;
}

bool XFigBounds::IsTransform(const XMatrix& m)
{
    for (double entry : {m.xx, m.yx, m.xy, m.yy}) {
        // Testing entry > maxLinear instead would let NaN through.
        if (!(std::fabs(entry) <= maxLinear)) {
            return false;
        }
    }
    // The entries are bounded, so the determinant is finite.
    return std::fabs(m.xx * m.yy - m.yx * m.xy) >= minDeterminant && IsCoordinate(m.x0) && IsCoordinate(m.y0);
}
