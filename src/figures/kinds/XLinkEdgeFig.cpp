/*
 * Draws a link's connector as a line between the borders of two shapes, computed from the shapes
 * alone. The point and end setters are empty overrides, so UpdateEnds must move the path's points
 * directly: this class's own MovePoint would change nothing.
 */
#include "figures/kinds/XLinkEdgeFig.h"

#include "figures/XFigFactory.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XNodeFig.h"

X_IMPLEMENT_CLASS(XLinkEdgeFig, XEdgeFig)
X_IMPLEMENT_POOLED(XLinkEdgeFig, 10)

XLinkEdgeFig::XLinkEdgeFig(double x, double y) : XEdgeFig(linkEdgeType, x, y, 0.0, 0.0)
{
    MakePath();
}

XLinkEdgeFig::XLinkEdgeFig(const XLinkEdgeFig& other) = default;

void XLinkEdgeFig::SetPoint(int index, double px, double py, int* heldIndex) {}

void XLinkEdgeFig::MovePoint(int index, double px, double py) {}

XFig* XLinkEdgeFig::Clone() const
{
    return new XLinkEdgeFig(*this);
}

void XLinkEdgeFig::SetEndFig(int i, XNodeFig* fig) {}

void XLinkEdgeFig::SetEndPort(int i, XPortFig* port) {}

void XLinkEdgeFig::UpdateEnds()
{
    XNodeFig* from = GetStartFig();
    XNodeFig* to = GetEndFig();
    if (from == nullptr || to == nullptr) {
        return;
    }
    // Each shape is asked for its border point towards the other's centre, and ToPath converts the
    // result before the path takes it.
    const XPoint start = ToPath(from->GetBorderPoint(to->GetCenterPoint()));
    const XPoint end = ToPath(to->GetBorderPoint(from->GetCenterPoint()));
    path->MovePoint(0, start.x, start.y);
    path->MovePoint(1, end.x, end.y);
    OnChildChanged();
}

XFig* XLinkEdgeFig::CreatePath(double px, double py, double pw, double ph)
{
    return XFigFactory::Instance().CreateFig(XLineFig::lineType, px, py, pw, ph, true);
}
