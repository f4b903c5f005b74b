/*
 * Carries one drag from press to release, as a body move or a handle drag depending on whether the
 * press hit a handle. The press saves the state to return to, each motion applies the snapped
 * pointer position through DragTo, and the release applies the last position, attaches connector
 * ends and records one command. A refused press changes nothing but keeps the tool waiting for its
 * release. The application-wide snap switch is turned off at times during connector drags, so each
 * way out of a drag writes savedSnap back.
 */
#include "editing/XFigDragTool.h"

#include "editing/XCanvasController.h"
#include "editing/XCanvasCursors.h"
#include "editing/XCmdMove.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XFig.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeEdge.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XFigDragTool, XTool)

namespace {

// Accepts null, because dragFig stays null while several figures or a lone shape are moved.
bool IsEdge(const XFig* fig)
{
    return fig != nullptr && fig->IsKindOf(XEdgeFig::ClassInfo());
}

// Meant for press and release; OnMouseMove tests the consumed flag alone, so motion counts
// whatever button it reports.
bool Ignored(const XMouseEvent& event)
{
    return event.consumed || event.button != XMouseEvent::LeftButton;
}

void ShowLockedWarning()
{
    XEditContext::Get().ShowStatus(XString(XTextTable::Core("warn.lockedfig.modify")));
}

}  // namespace

XFigDragTool::XFigDragTool()
    : moveCmd(nullptr),
      dragFig(nullptr),
      startNodeFound(nullptr),
      endNodeFound(nullptr),
      savedSnap(XEditContext::Get().IsSnapToGrid()),
      dragging(false),
      moved(false),
      refused(false)
{
}

XFigDragTool::~XFigDragTool()
{
    delete moveCmd;
}

XString XFigDragTool::GetStatusText() const
{
    return XString(XTextTable::Core("mode.drag.modify"));
}

void XFigDragTool::OnMouseDown(XMouseEvent& event)
{
    if (Ignored(event) || controller == nullptr) {
        return;
    }
    XSelection* selection = controller->GetSelection();
    if (selection->GetCount() == 0) {
        event.consumed = true;
        Finish();
        return;
    }
    // Read again at the press, since the switch may have changed after the constructor ran.
    savedSnap = XEditContext::Get().IsSnapToGrid();
    pressPoint = XPoint(event.x, event.y);
    // Starts from a fresh record, because hit.handle alone decides in all later calls which kind
    // of drag this is.
    hit = XHitInfo();
    selection->HitInfo(event.x, event.y, hit);
    if (IsHandleDrag()) {
        if (selection->AnyLocked()) {
            // dragging stays false, so motion only repeats the warning and the release goes
            // straight to Finish.
            refused = true;
            ShowLockedWarning();
            event.consumed = true;
            return;
        }
        dragFig = selection->GetFirstFig();
        selection->StartHandleDrag();
        // A hidden connector is passed over by FigAt, which can then find the shape beneath the
        // dragged end.
        if (IsEdge(dragFig)) {
            dragFig->SetDragHidden(true);
        }
    } else {
        SetCursor(XCanvasCursors::Sizing);
        const XList<XFig*> figs = selection->GetFigs();
        moveCmd = new XCmdMove(figs);
        // Must come before the loop below: the before state has to hold the connectors as still
        // attached, or undo and Cancel could not bring the attachments back.
        moveCmd->SaveStates(true);
        // A selected connector whose shape stays behind lets go of it, so that it can be moved freely.
        for (XFig* fig : figs) {
            if (IsEdge(fig)) {
                auto* edge = static_cast<XEdgeFig*>(fig);
                if (edge->GetStartFig() != nullptr && !selection->IsSelected(edge->GetStartFig())) {
                    edge->SetStartFig(nullptr);
                    edge->SetStartPort(nullptr);
                }
                if (edge->GetEndFig() != nullptr && !selection->IsSelected(edge->GetEndFig())) {
                    edge->SetEndFig(nullptr);
                    edge->SetEndPort(nullptr);
                }
            }
        }
        // Only a connector moved on its own looks for ports; in a larger selection dragFig stays
        // null and no port is lit or attached.
        if (figs.Count() == 1 && IsEdge(figs.GetHead()->item)) {
            dragFig = figs.GetHead()->item;
            dragFig->SetDragHidden(true);
        }
    }
    XEditContext::Get().ShowStatus(hit.statusText);
    // Distances are taken between snapped points: a press snapped to 10 and a pointer snapped to
    // 30 move the figures by 20, whatever the raw positions were.
    startPoint = pressPoint;
    controller->Snap(startPoint);
    lastPoint = startPoint;
    dragging = true;
    event.consumed = true;
}

void XFigDragTool::OnMouseMove(XMouseEvent& event)
{
    if (event.consumed || controller == nullptr) {
        return;
    }
    if (refused) {
        ShowLockedWarning();
        event.consumed = true;
        return;
    }
    if (!dragging) {
        return;
    }
    event.consumed = true;
    XPoint p(event.x, event.y);
    controller->Snap(p);
    // Motion within the same snap step changes nothing, so neither the ports nor the page are
    // touched.
    if (p.x == lastPoint.x && p.y == lastPoint.y) {
        return;
    }
    // Taken before the figures move and joined with the area afterwards, so that the place they
    // left is repainted too.
    XRect area = ChangedArea();
    DragTo(p);
    XEditContext& context = XEditContext::Get();
    if (!IsHandleDrag() && IsEdge(dragFig)) {
        auto* edge = static_cast<XEdgeFig*>(dragFig);
        XFig* node = nullptr;
        XPortFig* port = nullptr;
        FindPort(edge->GetStartPoint(), node, port);
        Highlight(startNodeFound, port);
        XPortFig* endPort = nullptr;
        FindPort(edge->GetEndPoint(), node, endPort);
        Highlight(endNodeFound, endPort);
        // Over a port the connector follows the pointer freely, so that its end can meet the port.
        context.SetSnapToGrid(startNodeFound == nullptr && endNodeFound == nullptr && savedSnap);
    } else if (IsHandleDrag() && IsEdge(dragFig)) {
        // For a dragged connector handle, any connectable shape under the raw pointer turns
        // snapping off, whereas a moved connector needs a port. The new switch value takes effect
        // from the next Snap call.
        XFig* under = controller->FigAt(event.x, event.y);
        context.SetSnapToGrid(!(under != nullptr && under->IsKindOf(XNodeFig::ClassInfo())) && savedSnap);
    } else {
        SetCursor(IsHandleDrag() ? hit.cursorId : XCanvasCursors::Sizing);
    }
    area.Union(ChangedArea());
    controller->Refresh(area);
}

void XFigDragTool::OnMouseUp(XMouseEvent& event)
{
    if (Ignored(event) || controller == nullptr) {
        return;
    }
    event.consumed = true;
    if (refused || !dragging) {
        XEditContext::Get().SetSnapToGrid(savedSnap);
        Finish();
        return;
    }
    XRect area = ChangedArea();
    // The figures end where the release is, not where the last motion left them; snapped as the motion was (a
    // connector end over a port is not snapped), the snap switch going back only afterwards.
    XPoint p(event.x, event.y);
    controller->Snap(p);
    DragTo(p);
    SetCursor(hit.cursorId);
    if (!IsHandleDrag()) {
        if (IsEdge(dragFig)) {
            auto* edge = static_cast<XEdgeFig*>(dragFig);
            // The press already freed both ends, the connector being the only selected figure, so
            // an end that is over no port simply stays free.
            AttachEnd(edge, 0, edge->GetStartPoint(), false);
            AttachEnd(edge, 1, edge->GetEndPoint(), false);
            edge->UpdateEnds();
        }
        EndDrag();
        // Cleared before the hand-over, because Execute takes the command and the destructor would
        // otherwise delete it a second time.
        XCmdMove* cmd = moveCmd;
        moveCmd = nullptr;
        // A drag that went away and came back is still one step: the connectors it let go of may differ.
        if (moved) {
            // The total equals the sum of the steps DragTo applied: from 10 by way of 20 to 30 is
            // 10 + 10, or 30 - 10.
            cmd->SetDisplacement(p.x - startPoint.x, p.y - startPoint.y);
            // The after state is taken once the ends are attached, so that redo brings the new
            // attachments back as well.
            cmd->SaveStates(false);
            controller->Execute(cmd);
        } else {
            // A plain click records nothing, but the press may have detached connectors, and this
            // reattaches them.
            cmd->RestoreStates(true);
            delete cmd;
        }
    } else {
        if (IsEdge(dragFig)) {
            auto* edge = static_cast<XEdgeFig*>(dragFig);
            const int last = edge->GetPointCount() - 1;
            // Only the first and last points can be attached: with 4 points these are handles 0
            // and 3, while 1 and 2 merely bend the line. The port is looked up at the raw pointer
            // position, and an end dropped elsewhere comes loose.
            if (hit.handle == 0 || hit.handle == last) {
                AttachEnd(edge, hit.handle == 0 ? 0 : 1, XPoint(event.x, event.y), true);
                edge->UpdateEnds();
            }
        }
        // The ends are settled by now, so the geometry compared and recorded when the handle drag
        // finishes includes them.
        EndDrag();
        controller->GetSelection()->FinishHandleDrag();
    }
    area.Union(ChangedArea());
    controller->Refresh(area);
    Finish();
}

bool XFigDragTool::Cancel()
{
    // False tells the caller that there was nothing to abandon.
    if (!dragging && !refused) {
        return false;
    }
    XEditContext::Get().SetSnapToGrid(savedSnap);
    if (dragging && controller != nullptr) {
        if (IsHandleDrag()) {
            controller->GetSelection()->CancelHandleDrag();
        } else if (moveCmd != nullptr) {
            // The states must be restored before the command holding them is deleted below.
            moveCmd->RestoreStates(true);
        }
        lastPoint = startPoint;
        EndDrag();
    }
    delete moveCmd;
    moveCmd = nullptr;
    refused = false;
    return true;
}

void XFigDragTool::DragTo(const XPoint& p)
{
    if (p.x == lastPoint.x && p.y == lastPoint.y) {
        return;
    }
    XSelection* selection = controller->GetSelection();
    if (IsHandleDrag()) {
        // A handle drag is worked out from the start point each time, while a move adds the step
        // since lastPoint; lastPoint must therefore change only together with the figures.
        selection->DragHandle(p.x, p.y, startPoint.x, startPoint.y, hit);
    } else {
        selection->MoveBy(p.x - lastPoint.x, p.y - lastPoint.y);
    }
    lastPoint = p;
    // Stays true even if the pointer returns to its start.
    moved = true;
}

// Leaves moveCmd alone: the caller still has to execute, restore or delete it.
void XFigDragTool::EndDrag()
{
    Highlight(startNodeFound, nullptr);
    Highlight(endNodeFound, nullptr);
    if (dragFig != nullptr) {
        dragFig->SetDragHidden(false);
    }
    XEditContext::Get().SetSnapToGrid(savedSnap);
    dragging = false;
}

// Connectors attached to a selected shape follow it without being selected, so their areas are
// added to the selection's own.
XRect XFigDragTool::ChangedArea() const
{
    XRect area = controller->GetSelection()->GetPaintBounds();
    for (XFig* fig : controller->GetSelection()->GetFigs()) {
        if (!fig->IsKindOf(XNodeFig::ClassInfo())) {
            continue;
        }
        for (XNodeEdge* attached : static_cast<XNodeFig*>(fig)->GetEdges()) {
            if (auto* edge = dynamic_cast<XEdgeFig*>(attached)) {
                area.Union(XCanvasController::FigArea(edge));
            }
        }
    }
    return area;
}

// The result speaks for the port only: over a connectable shape but beside its ports, node is set
// and the answer is still false.
bool XFigDragTool::FindPort(const XPoint& p, XFig*& node, XPortFig*& port) const
{
    node = controller->FigAt(p);
    port = nullptr;
    if (node == nullptr || !node->IsKindOf(XNodeFig::ClassInfo())) {
        node = nullptr;
        return false;
    }
    port = static_cast<XNodeFig*>(node)->PortAt(p);
    return port != nullptr;
}

// The caller passes the member for the start or the end, so the two lit ports are tracked
// separately. An unchanged port gets no repeated enter or leave.
void XFigDragTool::Highlight(XPortFig*& remembered, XPortFig* port)
{
    if (remembered == port) {
        return;
    }
    XMouseEvent light(XMouseEvent::Move, 0, 0);
    if (remembered != nullptr) {
        remembered->OnMouseLeave(light);
    }
    if (port != nullptr) {
        port->OnMouseEnter(light);
    }
    remembered = port;
}

void XFigDragTool::AttachEnd(XEdgeFig* edge, int end, const XPoint& p, bool detachElsewhere)
{
    XFig* node = nullptr;
    XPortFig* port = nullptr;
    if (FindPort(p, node, port)) {
        // The cast relies on FindPort answering true only for an XNodeFig.
        auto* shape = static_cast<XNodeFig*>(node);
        if (end == 0) {
            edge->SetStartFig(shape);
            edge->SetStartPort(port);
        } else {
            edge->SetEndFig(shape);
            edge->SetEndPort(port);
        }
    } else if (detachElsewhere) {
        if (end == 0) {
            edge->SetStartFig(nullptr);
            edge->SetStartPort(nullptr);
        } else {
            edge->SetEndFig(nullptr);
            edge->SetEndPort(nullptr);
        }
    }
}
