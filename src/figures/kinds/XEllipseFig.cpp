/*
 * Draws an ellipse in its box and computes hits and connector contacts from the ellipse equation.
 */
#include "figures/kinds/XEllipseFig.h"

#include <cmath>

#include "figures/XFigFactory.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XEllipseFig, XNodeFig)
X_IMPLEMENT_POOLED(XEllipseFig, 10)

XEllipseFig::XEllipseFig(double x, double y, double w, double h) : XNodeFig(x, y, w, h)
{
    type = ellipseType;
    name = XFigFactory::Instance().GetTypeName(ellipseType);
}

bool XEllipseFig::Contains(double px, double py) const
{
    if (!XFig::Contains(px, py)) {
        return false;
    }
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    inverse.TransformPoint(px, py);
    if (w > 0 && h > 0) {
        // The offset from the centre in half-axes: in the box (0, 0, 100, 50) the point (80, 45)
        // gives -0.6 and -0.8, whose squares add up to 1, just on the outline.
        const double dx = (x + w / 2 - px) * 2 / w;
        const double dy = (y + h / 2 - py) * 2 / h;
        return dx * dx + dy * dy <= 1.01;
    }
    if (w != 0) {
        return py == y && x <= px && px <= x + w;
    }
    return px == x && y <= py && py <= y + h;
}

XPoint XEllipseFig::GetBorderPoint(const XPoint& toward) const
{
    const double ex = x + w / 2;
    const double ey = y + h / 2;
    const double tx = toward.x;
    const double ty = toward.y;
    // A vertical line has no finite slope, so the nearer of top and bottom is taken; a tie, as
    // when `toward` is the centre, gives the bottom.
    if (tx == ex) {
        return std::fabs((ty - y) - h) > std::fabs(ty - y) ? XPoint(ex, y) : XPoint(ex, y + h);
    }
    const double a2 = (w / 2) * (w / 2);
    const double b2 = (h / 2) * (h / 2);
    const double k = (ty - ey) / (tx - ex);
    const double o = ty - k * tx;
    // The line y = k * x + o put into the ellipse equation gives m * x^2 + t * x + c = 0. For the
    // box (0, 0, 100, 50) and `toward` (200, 25) the roots are 0 and 100, and (100, 25) is nearer.
    const double m = k * k / b2 + 1 / a2;
    const double t = 2 * (k * (o - ey) / b2 - ex / a2);
    const double c = (o - ey) * (o - ey) / b2 + ex * ex / a2 - 1;
    const double disc = t * t - 4 * m * c;
    // A flat ellipse gives no finite roots either: the centre stands for the border then.
    if (!(disc >= 0) || !std::isfinite(m)) {
        return XPoint(ex, ey);
    }
    const double root = std::sqrt(disc);
    const XPoint first((-t - root) / (2 * m), k * ((-t - root) / (2 * m)) + o);
    const XPoint second((-t + root) / (2 * m), k * ((-t + root) / (2 * m)) + o);
    const auto distance = [&](const XPoint& p) { return (p.x - tx) * (p.x - tx) + (p.y - ty) * (p.y - ty); };
    return distance(second) < distance(first) ? second : first;
}

XFig* XEllipseFig::Clone() const
{
    return new XEllipseFig(*this);
}

void XEllipseFig::DrawShape(XPainter& painter)
{
    painter.DrawEllipse(x, y, w, h);
}
