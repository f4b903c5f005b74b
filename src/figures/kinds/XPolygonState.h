// The geometry of a polygon kind saved for undo: the common geometry and the vertices, shared with the figure
// until one of them changes.
#pragma once

#include "core/XArray.h"
#include "core/XPoint.h"
#include "figures/XGeomState.h"

class XPolygonState : public XGeomState
{
    X_DECLARE_CLASS(XPolygonState)

public:
    XPolygonState(const XGeomState& base, const XArray<XPoint>& points);

    // Equal geometry and equal vertices in the same order.
    bool IsEqual(const XGeomState* other) const override;

    XArray<XPoint> points;
};
