/*
 * Holds the drawing state common to the renderers and the tests that tell whether a shape or text
 * can be drawn through it. Setters store what they get, except that a bad view scale is refused
 * and a transform is also checked for being invertible. The tests combine transform, origin and
 * view scale as they stand at the call.
 */
#include "render/XPainter.h"

#include <algorithm>
#include <cmath>

XPainter::XPainter() = default;

XPainter::~XPainter() = default;

void XPainter::SetPen(const XPen& newPen)
{
    pen = newPen;
}

void XPainter::SetFill(const XFill& newFill)
{
    fill = newFill;
}

void XPainter::SetAntialias(int mode)
{
    antialias = mode;
}

void XPainter::SetTextColour(const XColour& colour)
{
    textColour = colour;
}

void XPainter::SetLogicalOrigin(double x, double y)
{
    originX = x;
    originY = y;
}

void XPainter::GetLogicalOrigin(double* x, double* y) const
{
    if (x) {
        *x = originX;
    }
    if (y) {
        *y = originY;
    }
}

void XPainter::SetViewScale(double scale)
{
    if (std::isfinite(scale) && scale > 0) {
        viewScale = scale;
    }
}

void XPainter::SetTransform(const XMatrix& m)
{
    transform = m;
    const double det = m.xx * m.yy - m.yx * m.xy;
    // The reciprocal is tested too: a determinant of 1e-310 is not zero, yet 1 / det overflows to
    // infinity.
    transformUsable = std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
                      std::isfinite(m.x0) && std::isfinite(m.y0) && det != 0 && std::isfinite(1 / det);
}

bool XPainter::IsWithinDeviceRange(double x, double y, double w, double h) const
{
    const XPoint corners[] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    return IsWithinDeviceRange(4, corners);
}

bool XPainter::IsWithinDeviceRange(int n, const XPoint* pts, double dx, double dy) const
{
    if (n < 1 || pts == nullptr) {
        return false;
    }
    const XMatrix& m = transform;
    for (int i = 0; i < n; ++i) {
        const double px = pts[i].x + dx;
        const double py = pts[i].y + dy;
        // The origin is taken off after the transform and before the zoom: with the identity,
        // origin 10 and scale 2, x = 30 lands on 40.
        const double deviceX = (m.xx * px + m.xy * py + m.x0 - originX) * viewScale;
        const double deviceY = (m.yx * px + m.yy * py + m.y0 - originY) * viewScale;
        // Written so that NaN fails too.
        if (!(std::fabs(deviceX) <= maxDeviceExtent && std::fabs(deviceY) <= maxDeviceExtent)) {
            return false;
        }
    }
    return true;
}

bool XPainter::IsTextScaleUsable() const
{
    const XMatrix& m = transform;
    const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy)) * viewScale;
    return scale <= maxTextScale;
}
