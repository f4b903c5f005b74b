/*
 * Keeps a snapshot of a connector for undo, with references that let the shapes and heads outlive
 * their removal elsewhere. Each hold taken by the constructor must have its matching drop in the
 * destructor.
 */
#include "figures/kinds/XEdgeGeomState.h"

#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XNodeFig.h"

X_IMPLEMENT_CLASS(XEdgeGeomState, XGeomState)
X_IMPLEMENT_POOLED(XEdgeGeomState, 5)

namespace {

void Hold(XObject* object)
{
    if (object != nullptr) {
        object->IncRef();
    }
}

void Drop(XObject* object)
{
    if (object != nullptr) {
        object->Release();
    }
}

}  // namespace

XEdgeGeomState::XEdgeGeomState(const XGeomState& box, XGeomState* pathState, XNodeFig* startFig,
                               XPortFig* startPort, XNodeFig* endFig, XPortFig* endPort, XArrowHead* startArrow,
                               XArrowHead* endArrow)
    : XGeomState(box.x, box.y, box.w, box.h, box.cx, box.cy, box.transform),
      pathState(pathState),
      startFig(startFig),
      startPort(startPort),
      endFig(endFig),
      endPort(endPort),
      startArrow(startArrow),
      endArrow(endArrow)
{
    // A shape that sits at both ends is held twice here and dropped twice by the destructor, so
    // the count balances.
    Hold(startFig);
    Hold(endFig);
    Hold(startArrow);
    Hold(endArrow);
}

XEdgeGeomState::~XEdgeGeomState()
{
    delete pathState;
    Drop(startFig);
    Drop(endFig);
    Drop(startArrow);
    Drop(endArrow);
}

bool XEdgeGeomState::IsEqual(const XGeomState* other) const
{
    if (!XGeomState::IsEqual(other)) {
        return false;
    }
    // Path states are compared by content, ends and heads by identity: another head with the same
    // look still makes the two states differ.
    const auto* state = static_cast<const XEdgeGeomState*>(other);
    const bool pathsEqual = pathState == nullptr ? state->pathState == nullptr : pathState->IsEqual(state->pathState);
    return pathsEqual && startFig == state->startFig && startPort == state->startPort && endFig == state->endFig
           && endPort == state->endPort && startArrow == state->startArrow && endArrow == state->endArrow;
}
