/*
 * Plane geometry on point lists and vectors, with no state kept between calls. The polygon test
 * first rejects points outside the rectangle that BoundingRect computes, then counts edge
 * crossings to one side of the point. The list functions accept an empty list, while
 * ArrowHeadPoints divides by the given length and so needs it to be nonzero.
 */
#include "core/XGeometry.h"

#include <algorithm>
#include <cmath>

double Distance(double dx, double dy)
{
    // Where long double is wider than double, the squares of very large or very small components
    // neither overflow nor vanish.
    const long double x = dx;
    const long double y = dy;
    return double(std::sqrt(x * x + y * y));
}

bool PointInPolygon(const XArray<XPoint>& points, double px, double py)
{
    const int count = points.Count();
    if (count < 3) {
        return false;
    }
    const XRect bounds = BoundingRect(points);
    if (!bounds.Contains(px, py)) {
        return false;
    }
    bool inside = false;
    // Starting from the last vertex makes the first pass test the closing edge, so the list need
    // not repeat its first point.
    double xp = std::trunc(points[count - 1].x);
    double yp = std::trunc(points[count - 1].y);
    for (int i = 0; i < count; ++i) {
        const double xq = std::trunc(points[i].x);
        const double yq = std::trunc(points[i].y);
        // Half-open in y, so a vertex shared by two edges is crossed once, and strictly left of the edge in x.
        if (yp != yq && px < std::max(xp, xq) && std::min(yp, yq) <= py && py < std::max(yp, yq)) {
            bool crosses = px < std::min(xp, xq);
            if (!crosses) {
                // Ordering the ends by height gives the same arithmetic whichever way the edge is
                // walked, with a positive divisor. For the edge (0,0) to (10,10) and the point
                // (3,5), 3 < 5 * 10 / 10 holds, so it crosses.
                const double lowX = yp < yq ? xp : xq;
                const double lowY = yp < yq ? yp : yq;
                const double highX = yp < yq ? xq : xp;
                const double highY = yp < yq ? yq : yp;
                crosses = px - lowX < (py - lowY) * (highX - lowX) / (highY - lowY);
            }
            if (crosses) {
                inside = !inside;
            }
        }
        xp = xq;
        yp = yq;
    }
    return inside;
}

XRect BoundingRect(const XArray<XPoint>& points)
{
    const int count = points.Count();
    if (count == 0) {
        return XRect();
    }
    double left = points[0].x;
    double top = points[0].y;
    double right = left;
    double bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        top = std::min(top, points[i].y);
        right = std::max(right, points[i].x);
        bottom = std::max(bottom, points[i].y);
    }
    return XRect(left, top, right - left, bottom - top);
}

void OffsetPoints(XArray<XPoint>& points, double dx, double dy)
{
    // SetAt rather than operator[], which would mark the list as never shareable again.
    for (int i = 0; i < points.Count(); ++i) {
        XPoint point = static_cast<const XArray<XPoint>&>(points)[i];
        point.Offset(dx, dy);
        points.SetAt(i, point);
    }
}

void ArrowHeadPoints(const XPoint& tip, double len, double dx, double dy, double halfWidth, double headLength,
                     XPoint& base, XPoint& left, XPoint& right)
{
    // Dividing by the length here lets the direction be passed unnormalized. Tip (10,0), direction
    // (10,0), length 10, half width 2 and head length 4 give base (6,0), left (6,2) and right
    // (6,-2).
    const double back = headLength / len;
    const double side = halfWidth / len;
    base = XPoint(tip.x - back * dx, tip.y - back * dy);
    left = XPoint(base.x - side * dy, base.y + side * dx);
    right = XPoint(base.x + side * dy, base.y - side * dx);
}
