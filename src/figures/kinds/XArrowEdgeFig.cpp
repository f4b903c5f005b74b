/*
 * Draws a straight connector as a block arrow: CreatePath turns the connector's type into an arrow
 * type and has the factory build that figure.
 */
#include "figures/kinds/XArrowEdgeFig.h"

#include <algorithm>

#include "figures/XFigFactory.h"
#include "figures/kinds/XArrowFig.h"

X_IMPLEMENT_CLASS(XArrowEdgeFig, XLineEdgeFig)
X_IMPLEMENT_POOLED(XArrowEdgeFig, 10)

XArrowEdgeFig::XArrowEdgeFig(int figType, double x, double y, double w, double h)
    : XLineEdgeFig(figType, x, y, w, h)
{
    // A virtual call made during the base constructor cannot reach this class's CreatePath, so the
    // path is made here.
    MakePath();
}

XArrowEdgeFig::XArrowEdgeFig(const XArrowEdgeFig& other) = default;

XFig* XArrowEdgeFig::Clone() const
{
    return new XArrowEdgeFig(*this);
}

void XArrowEdgeFig::Initialize(int mode) {}

XFig* XArrowEdgeFig::CreatePath(double px, double py, double pw, double ph)
{
    XFig* arrow = XFigFactory::Instance().CreateFig(PathType(type), px, py, pw, ph, true);
    if (arrow != nullptr) {
        arrow->SetPen(pen);
    }
    return arrow;
}

int XArrowEdgeFig::PathType(int figType)
{
    // Type 35 gives 24 and 38 gives 27; clamping keeps stray values in range, so 34 gives 24 and
    // 40 gives 28.
    return std::clamp(XArrowFig::single45Type + (figType - firstArrowEdgeType), int(XArrowFig::single45Type),
                      int(XArrowFig::double60Type));
}
