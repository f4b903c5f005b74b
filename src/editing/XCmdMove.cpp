#include "editing/XCmdMove.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeEdge.h"
#include "figures/kinds/XNodeFig.h"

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

XList<XEdgeFig*> XCmdMove::CollectConnectors() const
{
    XList<XEdgeFig*> edges;
    for (XFig* fig : figs) {
        if (fig->IsKindOf(XEdgeFig::ClassInfo())) {
            auto* edge = static_cast<XEdgeFig*>(fig);
            if (!edges.Contains(edge)) {
                edges.Append(edge);
            }
        } else if (fig->IsKindOf(XNodeFig::ClassInfo())) {
            for (XNodeEdge* attached : static_cast<XNodeFig*>(fig)->GetEdges()) {
                auto* edge = dynamic_cast<XEdgeFig*>(attached);
                if (edge != nullptr && !edges.Contains(edge)) {
                    edges.Append(edge);
                }
            }
        }
    }
    return edges;
}

void XCmdMove::SaveConnectorStates(bool before)
{
    XList<State>& states = before ? beforeStates : afterStates;
    for (XEdgeFig* edge : CollectConnectors()) {
        XGeomState* state = edge->SaveGeometry();
        if (state == nullptr) {
            continue;
        }
        bool replaced = false;
        for (auto* node = states.GetHead(); node != nullptr; node = node->next) {
            if (node->item.first == edge) {
                node->item.second->Release();
                node->item.second = state;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            edge->IncRef();
            states.Append(State(edge, state));
        }
    }
}

void XCmdMove::RestoreConnectorStates(bool before)
{
    for (const State& entry : before ? beforeStates : afterStates) {
        entry.first->RestoreGeometry(entry.second);
    }
}

void XCmdMove::Do() {}

void XCmdMove::Redo()
{
    for (XFig* fig : figs) {
        fig->Move(dx, dy);
    }
    RestoreConnectorStates(false);
}

void XCmdMove::Undo()
{
    for (XFig* fig : figs) {
        fig->Move(-dx, -dy);
    }
    RestoreConnectorStates(true);
}

void XCmdMove::ReleaseStates(XList<State>& states)
{
    for (const State& entry : states) {
        entry.second->Release();
        entry.first->Release();
    }
    states.Clear();
}
