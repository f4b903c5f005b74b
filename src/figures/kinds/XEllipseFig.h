// The ellipse: a connectable shape drawn as the ellipse in its box, hit inside the ellipse only, and met by
// connectors on its outline.
#pragma once

#include "figures/kinds/XNodeFig.h"

class XEllipseFig : public XNodeFig
{
    X_DECLARE_CLASS(XEllipseFig)
    X_DECLARE_POOLED(XEllipseFig)

public:
    static constexpr int ellipseType = 2;

    XEllipseFig(double x, double y, double w, double h);
    XEllipseFig(const XEllipseFig& other) = default;

    // Inside the box and the ellipse, with one percent of slack on the unit circle; a flat ellipse is its
    // segment. The point is mapped through the inverse full transform first.
    bool Contains(double px, double py) const override;
    using XNodeFig::Contains;
    // Where the line from the centre toward `toward` meets the ellipse: of the two crossings the one nearer to
    // `toward`, and the centre when the line misses.
    XPoint GetBorderPoint(const XPoint& toward) const override;
    XFig* Clone() const override;
    void DrawShape(XPainter& painter) override;
};
