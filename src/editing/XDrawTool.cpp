/*
 * Carries a new figure from press to release. The press creates it, takes a reference and selects
 * it; moves reshape it between the snapped press point and the pointer; the release gives it its
 * final box, adds it to the page, records the creation and finishes the tool. newFig is non-null
 * only during that span, and Paint, Cancel and the move handler depend on this. DiscardNewFig is
 * the way out when nothing is to be kept.
 */
#include "editing/XDrawTool.h"

#include "editing/XCanvasController.h"
#include "editing/XCanvasCursors.h"
#include "editing/XCmdCreate.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XTextFig.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XDrawTool, XTool)

XDrawTool::XDrawTool() : newFig(nullptr) {}

XDrawTool::~XDrawTool()
{
    if (newFig != nullptr) {
        newFig->Release();
    }
}

XString XDrawTool::GetStatusText() const
{
    return XString(XTextTable::Core("mode.drag.draw.fig"));
}

void XDrawTool::Paint(XPainter& painter)
{
    if (newFig != nullptr) {
        newFig->Draw(painter);
    }
}

int XDrawTool::GetCursorId() const
{
    return XCanvasCursors::Cross;
}

bool XDrawTool::Cancel()
{
    if (newFig == nullptr) {
        return false;
    }
    DiscardNewFig();
    return true;
}

void XDrawTool::DiscardNewFig()
{
    XFig* fig = newFig;
    // Cleared before the refresh, so that Paint no longer finds the figure.
    newFig = nullptr;
    if (fig == nullptr) {
        return;
    }
    // Taken while the reference is still held, since the figure may be gone after Release.
    const XRect area = XCanvasController::FigArea(fig);
    if (controller != nullptr) {
        controller->GetSelection()->Deselect(fig);
        controller->Refresh(area);
    }
    fig->Release();
}

void XDrawTool::OnMouseDown(XMouseEvent& event)
{
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr) {
        return;
    }
    NextTool();
    XEditContext::Get().ShowStatus(GetStatusText());
    // A press while a figure is still being drawn (its release was lost) starts afresh.
    DiscardNewFig();
    pressPoint = XPoint(event.x, event.y);
    controller->Snap(pressPoint);
    newFig = CreateFig(pressPoint.x, pressPoint.y);
    // Consumed even when CreateFig returns null: the press has been dealt with either way.
    event.consumed = true;
    if (newFig == nullptr) {
        return;
    }
    newFig->IncRef();
    controller->GetSelection()->Select(newFig, !(event.IsControlDown() || event.IsShiftDown()));
    SetCursor(GetCursorId());
}

void XDrawTool::OnMouseMove(XMouseEvent& event)
{
    if (event.consumed || controller == nullptr || newFig == nullptr) {
        return;
    }
    XPoint p(event.x, event.y);
    controller->Snap(p);
    // The area before the change is joined with the one after it, so that a shrinking figure
    // leaves no trace where it was.
    XRect area = XCanvasController::FigArea(newFig);
    newFig->SetRectFromCorners(pressPoint.x, pressPoint.y, p.x, p.y);
    // Lines and polylines refit their box only here; the repainted area needs it now.
    newFig->OnChildChanged();
    area.Union(XCanvasController::FigArea(newFig));
    controller->Refresh(area);
    event.consumed = true;
}

void XDrawTool::OnMouseUp(XMouseEvent& event)
{
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr) {
        return;
    }
    event.consumed = true;
    XLayer* layer = controller->GetDrawing()->GetCurrentLayer();
    // With no current layer there is nowhere to put the figure; it is dropped, and the tool still
    // finishes below.
    if (newFig != nullptr && layer == nullptr) {
        DiscardNewFig();
    }
    if (newFig != nullptr) {
        XPoint p(event.x, event.y);
        controller->Snap(p);
        // Both points are snapped, so a short drag that snaps back to the start counts as a click.
        // A click at (40, 40) spans (40, 40) to (72, 72), and a box of that size gets its centre
        // at (56, 56).
        if (p.x == pressPoint.x && p.y == pressPoint.y) {
            newFig->SetRectFromCorners(pressPoint.x, pressPoint.y, pressPoint.x + defaultWidth,
                                       pressPoint.y + defaultHeight);
        } else {
            newFig->SetRectFromCorners(pressPoint.x, pressPoint.y, p.x, p.y);
        }
        newFig->OnChildChanged();
        // A figure made at size 0 keeps its rotation centre where it started: it belongs in the middle.
        const XRect box = newFig->GetRect();
        newFig->SetCenter(box.x + box.width / 2, box.y + box.height / 2);
        // The reference moves from newFig to fig and is released at the very end, which keeps the
        // figure valid for the text check after Finish.
        XFig* fig = newFig;
        newFig = nullptr;
        controller->AddFig(fig);
        controller->Execute(new XCmdCreate(layer, fig));
        // Kept in a local so that the text edit does not depend on this tool's state after Finish.
        XCanvasController* drawnOn = controller;
        Finish();
        // A new text figure is typed into at once.
        if (fig->IsKindOf(XTextFig::ClassInfo())) {
            drawnOn->BeginTextEdit(fig);
        }
        fig->Release();
        return;
    }
    Finish();
}
