/*
 * Drags a line from one port to another and turns the release into a connector. The press stores
 * the source shape, descriptor and port, switches snapping off and lets XDrawTool make the line;
 * the inherited move handler stretches it. The release does not go through XDrawTool, so the line
 * itself never reaches the page: the layer's constraint makes a link, and the connector found for
 * that link is tied to both shapes and recorded. EndConnection clears the drag's state for both
 * release and Cancel.
 */
#include "editing/XConnectTool.h"

#include "editing/XCanvasController.h"
#include "editing/XCmdCreate.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XConnectConstrain.h"
#include "figures/XDrawing.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLink.h"
#include "figures/XMouseEvent.h"
#include "figures/XPortDesc.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XNodeFig.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XConnectTool, XDrawTool)

XConnectTool::XConnectTool()
    : sourceFig(nullptr), sourceDesc(nullptr), sourcePort(nullptr), savedSnap(true), snapSaved(false)
{
}

XString XConnectTool::GetStatusText() const
{
    return XString(XTextTable::Core("mode.drag.connect"));
}

XFig* XConnectTool::CreateFig(double x, double y)
{
    return XFigFactory::Instance().CreateFig(XLineFig::lineType, x, y, 0, 0, true);
}

bool XConnectTool::Cancel()
{
    // Read first, because EndConnection clears both pointers.
    const bool busy = sourceFig != nullptr || newFig != nullptr;
    EndConnection();
    return busy;
}

void XConnectTool::EndConnection()
{
    DiscardNewFig();
    sourceFig = nullptr;
    sourceDesc = nullptr;
    sourcePort = nullptr;
    if (snapSaved) {
        XEditContext::Get().SetSnapToGrid(savedSnap);
        snapSaved = false;
    }
}

void XConnectTool::OnMouseDown(XMouseEvent& event)
{
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr) {
        return;
    }
    XFig* fig = controller->FigAt(event.x, event.y);
    XConnObject* desc = nullptr;
    if (fig != nullptr && fig->IsKindOf(XNodeFig::ClassInfo())) {
        desc = static_cast<XNodeFig*>(fig)->PortDescAt(event.x, event.y);
    }
    if (desc == nullptr) {
        event.consumed = true;
        Finish();
        return;
    }
    // The cast holds because desc is only set for an XNodeFig.
    sourceFig = static_cast<XNodeFig*>(fig);
    sourceDesc = desc;
    sourcePort = sourceFig->FindPort(desc);
    XEditContext& context = XEditContext::Get();
    // A second press without a release in between must not save the switch again: it would store
    // the false set below and lose the user's setting.
    if (!snapSaved) {
        savedSnap = context.IsSnapToGrid();
        snapSaved = true;
    }
    // Must come before the base handler, which snaps the press point; the line would otherwise
    // start on the grid and not where the port was pressed.
    context.SetSnapToGrid(false);
    XDrawTool::OnMouseDown(event);
}

void XConnectTool::OnMouseUp(XMouseEvent& event)
{
    if (snapSaved) {
        XEditContext::Get().SetSnapToGrid(savedSnap);
        snapSaved = false;
    }
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr) {
        return;
    }
    event.consumed = true;
    if (sourceFig == nullptr) {
        EndConnection();
        Finish();
        return;
    }
    XFig* target = controller->FigAt(event.x, event.y);
    XLayer* layer = controller->GetDrawing()->GetCurrentLayer();
    XConnectConstrain* constrain = nullptr;
    if (layer != nullptr && layer->IsKindOf(XFigLayer::ClassInfo())) {
        constrain = static_cast<XFigLayer*>(layer)->GetConstrain();
    }
    XConnObject* targetDesc = nullptr;
    if (target != nullptr && target->IsKindOf(XNodeFig::ClassInfo())) {
        targetDesc = static_cast<XNodeFig*>(target)->PortDescAt(event.x, event.y);
    }
    XEdgeFig* edge = nullptr;
    std::vector<XCmdCreate::PortMark> marks;
    // The marks are read before Connect, so that the command receives each port's connected state
    // from before the link.
    for (XConnObject* desc : {sourceDesc, targetDesc}) {
        if (desc != nullptr && desc->IsKindOf(XPortDesc::ClassInfo())) {
            auto* port = static_cast<XPortDesc*>(desc);
            marks.push_back({port, port->IsMarkedConnected()});
        }
    }
    // Without a second, different descriptor and a constraint on the layer, edge stays null: the
    // line is dropped and nothing is recorded.
    if (targetDesc != nullptr && targetDesc != sourceDesc && constrain != nullptr) {
        // The layer, told of the new link, puts the link's connector on the page.
        if (XLink* link = constrain->Connect(sourceDesc, targetDesc, nullptr)) {
            XFig* held = layer->FindFigByConnObject(link);
            if (held != nullptr && held->IsKindOf(XEdgeFig::ClassInfo())) {
                edge = static_cast<XEdgeFig*>(held);
            }
            link->Release();
        }
    }
    const bool keep = event.IsControlDown() || event.IsShiftDown();
    // Copied because EndConnection clears the members, and it has to run first so that the line is
    // off the selection before the connector is selected.
    XNodeFig* startFig = sourceFig;
    XPortFig* startPort = sourcePort;
    EndConnection();
    if (edge != nullptr) {
        // A non-null edge implies a targetDesc, which only an XNodeFig supplies, so the cast
        // holds.
        auto* endFig = static_cast<XNodeFig*>(target);
        edge->SetStartFig(startFig);
        edge->SetStartPort(startPort);
        edge->SetEndFig(endFig);
        edge->SetEndPort(endFig->FindPort(targetDesc));
        edge->UpdateEnds();
        // The stack's reference keeps this tool alive through Finish: the dispatch holds one of its own.
        controller->GetSelection()->Select(edge, !keep);
        controller->Execute(new XCmdCreate(layer, edge, marks));
        controller->RefreshFig(edge);
    }
    Finish();
}
