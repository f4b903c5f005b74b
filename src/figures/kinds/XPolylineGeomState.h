// The geometry a polyline's undo puts back: box, rotation centre and transform plus the vertex list, which the
// state shares with the figure until either changes it.
#pragma once

#include "core/XArray.h"
#include "core/XPoint.h"
#include "figures/XGeomState.h"

class XPolylineGeomState : public XGeomState
{
    X_DECLARE_CLASS(XPolylineGeomState)
    X_DECLARE_POOLED(XPolylineGeomState)

public:
    XPolylineGeomState(double x, double y, double w, double h, double cx, double cy, const XMatrix& transform,
                       const XArray<XPoint>& points);
    ~XPolylineGeomState() override = default;

    // The base comparison and equal vertex lists.
    bool IsEqual(const XGeomState* other) const override;

    XArray<XPoint> points;
};
