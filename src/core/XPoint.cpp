/*
 * Moves a point in place by adding the deltas to its coordinates.
 */
#include "core/XPoint.h"

void XPoint::Offset(double dx, double dy)
{
    x += dx;
    y += dy;
}
