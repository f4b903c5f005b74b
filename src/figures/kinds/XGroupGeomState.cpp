#include "figures/kinds/XGroupGeomState.h"

X_IMPLEMENT_CLASS(XGroupGeomState, XGeomState)
X_IMPLEMENT_POOLED(XGroupGeomState, 5)

XGroupGeomState::XGroupGeomState(double x, double y, double w, double h, double cx, double cy,
                                 const XMatrix& transform)
    : XGeomState(x, y, w, h, cx, cy, transform)
{
}

XGroupGeomState::~XGroupGeomState()
{
    for (XGeomState* state : childStates) {
        if (state != nullptr) {
            state->Release();
        }
    }
}

bool XGroupGeomState::IsEqual(const XGeomState* other) const
{
    if (!XGeomState::IsEqual(other)) {
        return false;
    }
    const auto* group = static_cast<const XGroupGeomState*>(other);
    if (group->childStates.size() != childStates.size()) {
        return false;
    }
    for (size_t i = 0; i < childStates.size(); ++i) {
        const XGeomState* mine = childStates[i];
        const XGeomState* theirs = group->childStates[i];
        if (mine == nullptr || theirs == nullptr ? mine != theirs : !mine->IsEqual(theirs)) {
            return false;
        }
    }
    return true;
}

void XGroupGeomState::AddChildState(XGeomState* state)
{
    if (state != nullptr) {
        state->IncRef();
    }
    childStates.push_back(state);
}
