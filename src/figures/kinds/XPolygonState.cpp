/*
 * Keeps a polygon's vertices and measures beside the common geometry and compares them with
 * another state's. IsEqual goes from the base geometry to the measures and then the vertices,
 * stopping at the first difference.
 */
#include "figures/kinds/XPolygonState.h"

#include <utility>

X_IMPLEMENT_CLASS(XPolygonState, XGeomState)

XPolygonState::XPolygonState(const XGeomState& base, const XArray<XPoint>& points, std::vector<double> measures)
    : XGeomState(base.x, base.y, base.w, base.h, base.cx, base.cy, base.transform),
      points(points),
      measures(std::move(measures))
{
}

bool XPolygonState::IsEqual(const XGeomState* other) const
{
    if (!XGeomState::IsEqual(other)) {
        return false;
    }
    if (static_cast<const XPolygonState*>(other)->measures != measures) {
        return false;
    }
    const XArray<XPoint>& theirs = static_cast<const XPolygonState*>(other)->points;
    // Equal counts are established first, so the loop can index both lists.
    if (theirs.Count() != points.Count()) {
        return false;
    }
    for (int i = 0; i < points.Count(); ++i) {
        if (!(theirs[i] == points[i])) {
            return false;
        }
    }
    return true;
}
