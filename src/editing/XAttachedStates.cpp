#include "editing/XAttachedStates.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeEdge.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

XAttachedStates::XAttachedStates(const XFig* fig)
{
    if (!fig->IsKindOf(XNodeFig::ClassInfo())) {
        return;
    }
    const auto* node = static_cast<const XNodeFig*>(fig);
    std::vector<XFig*> followers;
    for (XPortFig* port : node->GetPorts()) {
        followers.push_back(port);
    }
    for (XNodeEdge* attached : node->GetEdges()) {
        if (auto* edge = dynamic_cast<XEdgeFig*>(attached)) {
            followers.push_back(edge);
        }
    }
    for (XFig* follower : followers) {
        if (XGeomState* state = follower->SaveGeometry()) {
            follower->IncRef();
            states.emplace_back(follower, state);
        }
    }
}

XAttachedStates::XAttachedStates(XAttachedStates&& other) noexcept : states(std::move(other.states))
{
    other.states.clear();
}

XAttachedStates& XAttachedStates::operator=(XAttachedStates&& other) noexcept
{
    if (this != &other) {
        Clear();
        states = std::move(other.states);
        other.states.clear();
    }
    return *this;
}

XAttachedStates::~XAttachedStates()
{
    Clear();
}

void XAttachedStates::Restore() const
{
    for (const auto& [fig, state] : states) {
        fig->RestoreGeometry(state);
    }
}

void XAttachedStates::Clear()
{
    for (const auto& [fig, state] : states) {
        state->Release();
        fig->Release();
    }
    states.clear();
}
