// A saved copy of a figure's geometry (box, rotation centre, transform), taken before a change so that undo can
// put it back; kinds with more geometry derive their own states from it.
#pragma once

#include "core/XMatrix.h"
#include "core/XMemPool.h"
#include "core/XObject.h"

class XGeomState : public XObject
{
    X_DECLARE_CLASS(XGeomState)
    X_DECLARE_POOLED(XGeomState)

public:
    XGeomState() = default;
    XGeomState(double x, double y, double w, double h, double cx, double cy, const XMatrix& transform);
    ~XGeomState() override = default;

    // True only for a state of the same class whose box, centre and transform are all equal; states of
    // different kinds never compare equal, whichever side asks.
    virtual bool IsEqual(const XGeomState* other) const;

    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    XMatrix transform;
};
