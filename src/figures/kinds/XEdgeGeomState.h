// The geometry a connector's undo puts back: its path's own state, the shapes and ports of both ends and both
// arrow heads.
#pragma once

#include "figures/XGeomState.h"

class XArrowHead;
class XNodeFig;
class XPortFig;

class XEdgeGeomState : public XGeomState
{
    X_DECLARE_CLASS(XEdgeGeomState)
    X_DECLARE_POOLED(XEdgeGeomState)

public:
    // Takes `pathState` (may be null) and a reference on each shape and head given; a port is kept alive by
    // the shape that owns it, so the state holds its shape.
    XEdgeGeomState(const XGeomState& box, XGeomState* pathState, XNodeFig* startFig, XPortFig* startPort,
                   XNodeFig* endFig, XPortFig* endPort, XArrowHead* startArrow, XArrowHead* endArrow);
    XEdgeGeomState(const XEdgeGeomState&) = delete;
    XEdgeGeomState& operator=(const XEdgeGeomState&) = delete;
    // Releases the path state, shapes and heads.
    ~XEdgeGeomState() override;

    // The base comparison, equal path states and the same ends and heads.
    bool IsEqual(const XGeomState* other) const override;

    XGeomState* pathState;  // owned, or null
    XNodeFig* startFig;     // one reference held, or null
    XPortFig* startPort;    // a port of startFig, alive while it is held; or null
    XNodeFig* endFig;       // one reference held, or null
    XPortFig* endPort;      // a port of endFig, alive while it is held; or null
    XArrowHead* startArrow; // one reference held, or null
    XArrowHead* endArrow;   // one reference held, or null
};
