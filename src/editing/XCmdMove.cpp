/*
 * Records the geometry of dragged figures, and of what hangs on them, in two lists, one for each
 * end of the drag, and plays either list back. SaveStates must run once before the figures move
 * and once after, as Undo and Redo only restore what these calls stored. The order in which
 * CollectSaved lists the figures becomes the order of restoring.
 */
#include "editing/XCmdMove.h"

#include <vector>

#include "editing/XAttachedStates.h"
#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

X_IMPLEMENT_CLASS(XCmdMove, XCommand)
X_IMPLEMENT_POOLED(XCmdMove, 10)

XCmdMove::XCmdMove(const XList<XFig*>& figs) : XCommand("Move"), figs(figs)
{
    for (XFig* fig : this->figs) {
        fig->IncRef();
    }
}

XCmdMove::~XCmdMove()
{
    ReleaseStates(beforeStates);
    ReleaseStates(afterStates);
    for (XFig* fig : figs) {
        fig->Release();
    }
}

void XCmdMove::SetDisplacement(double x, double y)
{
    dx = x;
    dy = y;
}

XList<XFig*> XCmdMove::CollectSaved() const
{
    XList<XFig*> saved;
    // Connectors are gathered apart and appended last. For a connector E, then a shape S with port
    // P that E is attached to, the result is S, P, E, with E listed once.
    XList<XFig*> edges;
    for (XFig* fig : figs) {
        if (fig->IsKindOf(XEdgeFig::ClassInfo())) {
            if (!edges.Contains(fig)) {
                edges.Append(fig);
            }
            continue;
        }
        if (!saved.Contains(fig)) {
            saved.Append(fig);
        }
        if (fig->IsKindOf(XNodeFig::ClassInfo())) {
            for (XPortFig* port : static_cast<XNodeFig*>(fig)->GetPorts()) {
                saved.Append(port);
            }
        }
        // Also those of group members: a member put back moves them, and only their own states are exact.
        std::vector<XFig*> attached;
        XAttachedStates::CollectConnectors(fig, attached);
        for (XFig* edge : attached) {
            if (!edges.Contains(edge)) {
                edges.Append(edge);
            }
        }
    }
    for (XFig* edge : edges) {
        saved.Append(edge);
    }
    return saved;
}

void XCmdMove::SaveStates(bool before)
{
    XList<State>& states = before ? beforeStates : afterStates;
    for (XFig* fig : CollectSaved()) {
        XGeomState* state = fig->SaveGeometry();
        if (state == nullptr) {
            // A figure without a state to save gets no entry, so restoring passes it by.
            continue;
        }
        bool replaced = false;
        for (auto* node = states.GetHead(); node != nullptr; node = node->next) {
            if (node->item.first == fig) {
                // The old state is released and its node reused, which keeps the figure's place in
                // the order. The figure gets no second reference, because ReleaseStates drops just
                // one for each entry.
                node->item.second->Release();
                node->item.second = state;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            fig->IncRef();
            states.Append(State(fig, state));
        }
    }
}

void XCmdMove::RestoreStates(bool before)
{
    for (const State& entry : before ? beforeStates : afterStates) {
        entry.first->RestoreGeometry(entry.second);
    }
}

void XCmdMove::Do() {}

void XCmdMove::Redo()
{
    RestoreStates(false);
}

void XCmdMove::Undo()
{
    RestoreStates(true);
}

void XCmdMove::ReleaseStates(XList<State>& states)
{
    for (const State& entry : states) {
        entry.second->Release();
        entry.first->Release();
    }
    states.Clear();
}
