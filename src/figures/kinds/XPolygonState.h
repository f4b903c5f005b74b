// The geometry of a polygon kind saved for undo: the common geometry, the vertices (shared with the figure until
// one of them changes) and the kind's own measures, which the vertices give back only to within rounding.
#pragma once

#include <vector>

#include "core/XArray.h"
#include "core/XPoint.h"
#include "figures/XGeomState.h"

class XPolygonState : public XGeomState
{
    X_DECLARE_CLASS(XPolygonState)

public:
    XPolygonState(const XGeomState& base, const XArray<XPoint>& points, std::vector<double> measures);

    // Equal geometry, equal vertices in the same order and equal measures.
    bool IsEqual(const XGeomState* other) const override;

    XArray<XPoint> points;
    std::vector<double> measures;
};
