// A saved group geometry: the group's box, centre and transform with the saved state of each child, in child
// order, so that a group resize is undone exactly.
#pragma once

#include <vector>

#include "figures/XGeomState.h"

class XGroupGeomState : public XGeomState
{
    X_DECLARE_CLASS(XGroupGeomState)
    X_DECLARE_POOLED(XGroupGeomState)

public:
    XGroupGeomState(double x, double y, double w, double h, double cx, double cy, const XMatrix& transform);
    // Releases the children's states.
    ~XGroupGeomState() override;

    // Equal base part and equal children's states, pairwise.
    bool IsEqual(const XGeomState* other) const override;

    // Takes `state` (may be null for a child that saves none).
    void AddChildState(XGeomState* state);
    const std::vector<XGeomState*>& GetChildStates() const { return childStates; }
    // The ports of connectable children are placed by scaling when their shape is resized, which does not
    // bring them back exactly: their own states are kept too, child after child.
    void AddPortState(XGeomState* state);
    const std::vector<XGeomState*>& GetPortStates() const { return portStates; }

private:
    static bool AllEqual(const std::vector<XGeomState*>& a, const std::vector<XGeomState*>& b);

    std::vector<XGeomState*> childStates;  // owned, one per child in child order; entries may be null
    std::vector<XGeomState*> portStates;   // owned, the ports of each connectable child in order
};
