// The geometry of a free-standing text saved for undo: the common geometry and whether the box fitted the text,
// which a resize turns off and its undo must turn on again.
#pragma once

#include "figures/XGeomState.h"

class XTextGeomState : public XGeomState
{
    X_DECLARE_CLASS(XTextGeomState)

public:
    XTextGeomState(const XGeomState& base, bool autoSize);

    // Equal geometry and the same fitting.
    bool IsEqual(const XGeomState* other) const override;

    bool autoSize;
};
