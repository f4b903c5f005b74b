/*
 * Edge-inclusive hit test, in-place union and exact comparison of rectangles.
 */
#include "core/XRect.h"

#include <algorithm>

bool XRect::Contains(double px, double py) const
{
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

void XRect::Union(const XRect& other)
{
    // All four edges are computed before any field changes, since right and bottom need the old
    // corner. For example, x 0 width 10 united with x 5 width 20 gives width 25.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    const double right = std::max(x + width, other.x + other.width);
    const double bottom = std::max(y + height, other.y + other.height);
    x = left;
    y = top;
    width = right - left;
    height = bottom - top;
}

bool XRect::IsEqual(const XRect& other) const
{
    return x == other.x && y == other.y && width == other.width && height == other.height;
}
