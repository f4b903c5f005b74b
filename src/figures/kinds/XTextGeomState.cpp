/*
 * Saves a text's geometry with its fitting flag and compares two such states.
 */
#include "figures/kinds/XTextGeomState.h"

X_IMPLEMENT_CLASS(XTextGeomState, XGeomState)

XTextGeomState::XTextGeomState(const XGeomState& base, bool autoSize)
    : XGeomState(base.x, base.y, base.w, base.h, base.cx, base.cy, base.transform), autoSize(autoSize)
{
}

bool XTextGeomState::IsEqual(const XGeomState* other) const
{
    // The cast is reached only when the base comparison has succeeded.
    return XGeomState::IsEqual(other) && static_cast<const XTextGeomState*>(other)->autoSize == autoSize;
}
