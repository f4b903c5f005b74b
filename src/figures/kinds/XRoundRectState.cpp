/*
 * Adds a corner radius to a copy of the common geometry and compares both exactly.
 */
#include "figures/kinds/XRoundRectState.h"

X_IMPLEMENT_CLASS(XRoundRectState, XGeomState)

XRoundRectState::XRoundRectState(const XGeomState& base, double radius)
    : XGeomState(base.x, base.y, base.w, base.h, base.cx, base.cy, base.transform), radius(radius)
{
}

bool XRoundRectState::IsEqual(const XGeomState* other) const
{
    // The base comparison must run first, because the cast relies on it.
    return XGeomState::IsEqual(other) && static_cast<const XRoundRectState*>(other)->radius == radius;
}
