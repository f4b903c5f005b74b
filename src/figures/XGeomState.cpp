/*
 * Builds saved geometry states and compares them field by field.
 */
#include "figures/XGeomState.h"

X_IMPLEMENT_CLASS(XGeomState, XObject)
X_IMPLEMENT_POOLED(XGeomState, 5)

XGeomState::XGeomState(double x, double y, double w, double h, double cx, double cy, const XMatrix& transform)
    : x(x), y(y), w(w), h(h), cx(cx), cy(cy), transform(transform)
{
}

bool XGeomState::IsEqual(const XGeomState* other) const
{
    if (other == nullptr || other->GetClassInfo() != GetClassInfo()) {
        return false;
    }
    // The numbers are compared exactly, without a tolerance: x of 10.0 and 10.001 already makes
    // two states different.
    return x == other->x && y == other->y && w == other->w && h == other->h && cx == other->cx &&
           cy == other->cy && transform.IsEqual(other->transform);
}
