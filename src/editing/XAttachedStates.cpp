/*
 * Keeps geometry snapshots as pairs of figure and saved state, each pair holding one reference on
 * its figure and owning its state. The constructor gathers the followers first and then saves
 * them, so the vector's order is also the order in which Restore puts them back. Clear gives up
 * both halves of every pair, and the destructor and move assignment go through it.
 */
#include "editing/XAttachedStates.h"

#include <algorithm>

#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeEdge.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

XAttachedStates::XAttachedStates(const XFig* fig)
{
    std::vector<XFig*> followers;
    if (fig->IsKindOf(XNodeFig::ClassInfo())) {
        for (XPortFig* port : static_cast<const XNodeFig*>(fig)->GetPorts()) {
            followers.push_back(port);
        }
    }
    // Must come after the ports: Restore replays this order, and connectors depend on where the
    // ports are.
    CollectConnectors(fig, followers);
    for (XFig* follower : followers) {
        // A follower that returns no state is skipped before IncRef, so Clear has nothing to
        // balance for it.
        if (XGeomState* state = follower->SaveGeometry()) {
            follower->IncRef();
            states.emplace_back(follower, state);
        }
    }
}

void XAttachedStates::CollectConnectors(const XFig* fig, std::vector<XFig*>& edges)
{
    if (fig->IsKindOf(XGroupFig::ClassInfo())) {
        for (const XFig* child : static_cast<const XGroupFig*>(fig)->GetChildren()) {
            CollectConnectors(child, edges);
        }
        return;
    }
    if (!fig->IsKindOf(XNodeFig::ClassInfo())) {
        return;
    }
    for (XNodeEdge* attached : static_cast<const XNodeFig*>(fig)->GetEdges()) {
        auto* edge = dynamic_cast<XEdgeFig*>(attached);
        // A connector joining two members of one group is met from both ends; the search keeps the
        // second meeting from adding it again.
        if (edge != nullptr && std::find(edges.begin(), edges.end(), edge) == edges.end()) {
            edges.push_back(edge);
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
        // What this object held is released before the vector is overwritten, or those references
        // and states would leak.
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
