#include "figures/kinds/XPolylineGeomState.h"

X_IMPLEMENT_CLASS(XPolylineGeomState, XGeomState)
X_IMPLEMENT_POOLED(XPolylineGeomState, 5)

XPolylineGeomState::XPolylineGeomState(double x, double y, double w, double h, double cx, double cy,
                                       const XMatrix& transform, const XArray<XPoint>& points)
    : XGeomState(x, y, w, h, cx, cy, transform), points(points)
{
}

bool XPolylineGeomState::IsEqual(const XGeomState* other) const
{
    // The base answers false for any other class, so the cast is safe once it agrees.
    return XGeomState::IsEqual(other) && static_cast<const XPolylineGeomState*>(other)->points == points;
}
