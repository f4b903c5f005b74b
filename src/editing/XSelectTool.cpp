/*
 * Turns left-button presses into a selection, a rubber band or a figure drag. A press on empty
 * canvas only sets `pressed`; motion then grows the band, and the release selects by band or by
 * point. A press on a figure or on the selection updates the selection and passes the press to a
 * new XFigDragTool. Without a press, motion just sets the cursor from the selection's hit
 * information.
 */
#include "editing/XSelectTool.h"

#include <algorithm>
#include <cmath>

#include "editing/XCanvasController.h"
#include "editing/XCanvasCursors.h"
#include "editing/XFigDragTool.h"
#include "editing/XHitInfo.h"
#include "editing/XSelection.h"
#include "figures/XFig.h"
#include "figures/XMouseEvent.h"
#include "render/XFill.h"
#include "render/XPainter.h"
#include "render/XPen.h"

X_IMPLEMENT_CLASS(XSelectTool, XTool)

namespace {

// No antialiasing for the band: a one-pixel line stays crisp.
constexpr int bandAntialias = 1;

bool KeepsSelection(const XMouseEvent& event)
{
    return event.IsControlDown() || event.IsShiftDown();
}

}  // namespace

XSelectTool::XSelectTool() : pressed(false), banding(false) {}

XString XSelectTool::GetStatusText() const
{
    return XString(" ");
}

void XSelectTool::Paint(XPainter& painter)
{
    if (!banding) {
        return;
    }
    // The outline keeps its screen width at every zoom.
    XPen outline(XPen::Default());
    // The painter scales by the view, so the width is divided by it: at scale 2 a pen of width 1
    // becomes 0.5.
    outline.SetWidth(outline.GetWidth() / painter.GetViewScale());
    painter.SetPen(outline);
    painter.SetFill(XFill(XColour::White(), XColour::Black(), XFill::None));
    painter.SetAntialias(bandAntialias);
    painter.DrawRectangle(band.x, band.y, band.width, band.height);
}

bool XSelectTool::IsFinished() const
{
    return false;
}

bool XSelectTool::Cancel()
{
    const bool wasBanding = banding;
    // The flags are cleared before the refresh, so the repaint finds no band to draw. Clearing
    // `pressed` also makes the coming release do nothing.
    pressed = false;
    banding = false;
    if (wasBanding && controller != nullptr) {
        controller->Refresh(BandArea(band));
    }
    return wasBanding;
}

void XSelectTool::OnMouseDown(XMouseEvent& event)
{
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr) {
        return;
    }
    pressPoint = XPoint(event.x, event.y);
    // An empty band at the press point makes a release without motion count as a click.
    band = XRect(event.x, event.y, 0, 0);
    banding = false;
    XSelection* selection = controller->GetSelection();
    XFig* fig = controller->FigAt(event.x, event.y);
    if (fig == nullptr && !selection->Contains(event.x, event.y)) {
        // Left unconsumed: a drag from here draws a rubber band.
        pressed = true;
        return;
    }
    XHitInfo hit;
    selection->HitInfo(event.x, event.y, hit);
    bool drag = true;
    // `hit` starts with NoHandle and an empty selection leaves it alone, so this branch also
    // serves the first selection.
    if (hit.handle < 0) {
        if (fig != nullptr) {
            SetCursor(XCanvasCursors::Sizing);
            // A figure already selected is not selected again, so pressing one of several keeps
            // them all for the drag.
            if (!selection->IsSelected(fig)) {
                selection->Select(fig, !KeepsSelection(event));
            }
        }
        // Asked after the selection may have changed, so a newly selected figure can be dragged
        // with the same press.
        drag = selection->Contains(event.x, event.y);
    }
    event.consumed = true;
    if (drag) {
        // The drag tool lives on the stack until its release; the stack holds it from SetTool on.
        auto* tool = new XFigDragTool;
        // This reference keeps the tool alive through the call to OnMouseDown, even if the stack
        // lets go of it meanwhile; Release gives it back.
        tool->IncRef();
        controller->SetTool(tool);
        // The drag tool gets an unconsumed copy, while the original stays consumed for whoever
        // sees it next.
        XMouseEvent press(event);
        press.consumed = false;
        tool->OnMouseDown(press);
        tool->Release();
    }
}

void XSelectTool::OnMouseDoubleClick(XMouseEvent& event)
{
    OnMouseDown(event);
}

void XSelectTool::OnMouseMove(XMouseEvent& event)
{
    if (event.consumed || controller == nullptr) {
        return;
    }
    if (!pressed) {
        XHitInfo hit;
        controller->GetSelection()->HitInfo(event.x, event.y, hit);
        SetCursor(hit.cursorId);
        return;
    }
    // The refreshed area covers the old band as well as the new one, so the previous outline is
    // erased.
    XRect area = BandArea(band);
    // Dragging up or left still gives a positive size: a press at (50, 40) and the pointer at (20,
    // 60) make a band at (20, 40), 30 wide and 20 high.
    band = XRect(std::min(pressPoint.x, event.x), std::min(pressPoint.y, event.y), std::abs(event.x - pressPoint.x),
                 std::abs(event.y - pressPoint.y));
    banding = true;
    area.Union(BandArea(band));
    controller->Refresh(area);
    event.consumed = true;
}

void XSelectTool::OnMouseUp(XMouseEvent& event)
{
    if (event.consumed || event.button != XMouseEvent::LeftButton || controller == nullptr || !pressed) {
        return;
    }
    pressed = false;
    banding = false;
    // A drag that ends exactly level with or straight above or below the press has a side of zero
    // and is treated as a click at the press point.
    const bool byBand = band.width > 0 && band.height > 0;
    XList<XFig*> collected;
    for (XFig* fig : controller->GetFigs()) {
        if (byBand ? fig->IsInsideRect(band) : fig->HitTest(pressPoint.x, pressPoint.y)) {
            collected.Append(fig);
        }
    }
    // When nothing was collected, a plain release clears the selection, and one with Ctrl or Shift
    // leaves it unchanged.
    controller->GetSelection()->SelectAll(collected, !KeepsSelection(event));
    controller->Refresh(BandArea(band));
    event.consumed = true;
}

XRect XSelectTool::BandArea(const XRect& r)
{
    return XRect(r.x - 2, r.y - 2, r.width + 4, r.height + 4);
}
