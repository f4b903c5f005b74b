/*
 * Bundles the geometry of a group with the states of its children and their ports in two lists
 * paired by position, holding a reference on every state that is not null.
 */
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
    for (const std::vector<XGeomState*>* states : {&childStates, &portStates}) {
        for (XGeomState* state : *states) {
            if (state != nullptr) {
                state->Release();
            }
        }
    }
}

bool XGroupGeomState::IsEqual(const XGeomState* other) const
{
    if (!XGeomState::IsEqual(other)) {
        return false;
    }
    // The cast relies on the base comparison having turned away states that do not match.
    const auto* group = static_cast<const XGroupGeomState*>(other);
    return AllEqual(childStates, group->childStates) && AllEqual(portStates, group->portStates);
}

bool XGroupGeomState::AllEqual(const std::vector<XGeomState*>& a, const std::vector<XGeomState*>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // If either entry is null, the two match only when both are; otherwise the states are
        // compared by content.
        if (a[i] == nullptr || b[i] == nullptr ? a[i] != b[i] : !a[i]->IsEqual(b[i])) {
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
    // A null state is stored as well, so that position i keeps belonging to child i.
    childStates.push_back(state);
}

void XGroupGeomState::AddPortState(XGeomState* state)
{
    if (state != nullptr) {
        state->IncRef();
    }
    // Ports follow one another without any mark of their shape, so the order of calls is the only
    // link back to them.
    portStates.push_back(state);
}
