// The geometry of a rounded rectangle saved for undo: the common geometry and the corner radius.
#pragma once

#include "figures/XGeomState.h"

class XRoundRectState : public XGeomState
{
    X_DECLARE_CLASS(XRoundRectState)

public:
    XRoundRectState(const XGeomState& base, double radius);

    // Equal geometry and radius.
    bool IsEqual(const XGeomState* other) const override;

    double radius;
};
