/*
 * Adds one figure to a layer and takes it off again. For a connector, Undo and Redo hand a saved
 * geometry through `undoneEdge`: Undo fills it, Redo applies and releases it, so it is set only
 * between an undo and the next redo.
 */
#include "editing/XCmdCreate.h"

#include "figures/XFig.h"
#include "figures/XGeomState.h"
#include "figures/XLayer.h"
#include "figures/XPortDesc.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdCreate, XCommand)
X_IMPLEMENT_POOLED(XCmdCreate, 10)

XCmdCreate::XCmdCreate(XLayer* layer, XFig* fig, const std::vector<PortMark>& marks)
    : XCommand(XString(XTextTable::Core("cmd.create"))), layer(layer), fig(fig), marks(marks)
{
    layer->IncRef();
    fig->IncRef();
    for (const PortMark& mark : marks) {
        mark.port->IncRef();
    }
}

XCmdCreate::~XCmdCreate()
{
    // Still set when the command is dropped while undone.
    if (undoneEdge != nullptr) {
        undoneEdge->Release();
    }
    for (const PortMark& mark : marks) {
        mark.port->Release();
    }
    fig->Release();
    layer->Release();
}

void XCmdCreate::Redo()
{
    // A layer ignores a figure it holds already.
    layer->AddFig(fig);
    if (undoneEdge != nullptr) {
        fig->RestoreGeometry(undoneEdge);
        undoneEdge->Release();
        undoneEdge = nullptr;
    }
    for (const PortMark& mark : marks) {
        mark.port->SetConnected(true);
    }
}

void XCmdCreate::Undo()
{
    if (fig->IsKindOf(XEdgeFig::ClassInfo()) && undoneEdge == nullptr) {
        auto* edge = static_cast<XEdgeFig*>(fig);
        // Saved before the ends are detached, since the state has to include what they were
        // attached to.
        undoneEdge = edge->SaveGeometry();
        XNodeFig* start = edge->GetStartFig();
        XNodeFig* end = edge->GetEndFig();
        edge->DetachNode(start);
        edge->DetachNode(end);
    }
    layer->RemoveFig(fig);
    for (const PortMark& mark : marks) {
        // Puts back the recorded mark instead of clearing it, so a port that was connected earlier
        // stays marked.
        mark.port->SetConnected(mark.connected);
    }
}
