#include "widgets/XCanvasWindow.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "editing/XCanvasController.h"
#include "editing/XCanvasCursors.h"
#include "editing/XCmdCreate.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XViewTransform.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XMouseEvent.h"
#include "widgets/XPageRuler.h"
#include "widgets/XTextEditor.h"

wxDEFINE_EVENT(XEVT_SELECTION_CHANGED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(XCanvasWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(XCanvasWindow, wxScrolledWindow)
    EVT_PAINT(XCanvasWindow::OnPaint)
    EVT_LEFT_DOWN(XCanvasWindow::OnLeftDown)
    EVT_LEFT_UP(XCanvasWindow::OnLeftUp)
    EVT_MOTION(XCanvasWindow::OnMotion)
    EVT_LEFT_DCLICK(XCanvasWindow::OnLeftDoubleClick)
    EVT_MOUSE_CAPTURE_LOST(XCanvasWindow::OnCaptureLost)
    EVT_KEY_DOWN(XCanvasWindow::OnKeyDown)
    EVT_SIZE(XCanvasWindow::OnSize)
    EVT_ERASE_BACKGROUND(XCanvasWindow::OnEraseBackground)
wxEND_EVENT_TABLE()

namespace {

// Multiples of the grid step that a shape dragged in from the library measures.
constexpr double droppedFigGridSteps = 8.0;

// The scroll position of a window that may have no scroll bars at all (asking the toolkit for the position of a
// missing scroll bar is an error).
int ScrollPosIfScrollable(const wxWindow& window, int orientation)
{
    return window.HasFlag(orientation == wxHORIZONTAL ? wxHSCROLL : wxVSCROLL) ? window.GetScrollPos(orientation) : 0;
}

}  // namespace

XCanvasWindow::XCanvasWindow() = default;

XCanvasWindow::XCanvasWindow(wxWindow* parent, XDrawing* drawing, XCmdManager* history, wxWindowID id,
                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, drawing, history, id, pos, size, style, name);
}

bool XCanvasWindow::Create(wxWindow* parent, XDrawing* drawing, XCmdManager* history, wxWindowID id,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    // Every pixel is painted by the paint handler; the toolkit must not clear the window first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    SetBackgroundColour(*wxWHITE);

    controller = new XCanvasController(this, drawing, history);
    controller->GetSelection()->AddListener(this);
    XEditContext::Get().SetCurrentController(controller);
    return true;
}

XCanvasWindow::~XCanvasWindow()
{
    while (HasCapture()) {
        ReleaseMouse();
    }
    if (controller == nullptr) {
        return;
    }
    // Resetting the tools of a current controller needs all of it, so the edit context lets go first.
    if (XEditContext::Get().GetCurrentController() == controller) {
        XEditContext::Get().SetCurrentController(nullptr);
    }
    // The page outlives its window: a live figure must not stay in its drawing unrecorded.
    if (droppedFig != nullptr) {
        controller->GetDrawing()->RemoveFig(droppedFig);
        droppedFig->Release();
        droppedFig = nullptr;
    }
    delete controller;
    controller = nullptr;
}

void XCanvasWindow::SetRulers(XPageRuler* horizontal, XPageRuler* vertical)
{
    horizontalRuler = horizontal;
    verticalRuler = vertical;
}

int XCanvasWindow::GetScrollPos(int orientation) const
{
    if (const wxWindow* parent = GetParent()) {
        return ScrollPosIfScrollable(*parent, orientation);
    }
    return HasFlag(orientation == wxHORIZONTAL ? wxHSCROLL : wxVSCROLL) ? wxScrolledWindow::GetScrollPos(orientation)
                                                                        : 0;
}

void XCanvasWindow::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    if (horizontalRuler != nullptr) {
        horizontalRuler->ScrollBy(dx, 0);
    }
    if (verticalRuler != nullptr) {
        verticalRuler->ScrollBy(0, dy);
    }
    wxScrolledWindow::ScrollWindow(dx, dy, rect);
    if (textEditor != nullptr) {
        textEditor->FollowFig();
    }
    if (scrollWatcher) {
        scrollWatcher();
    }
}

void XCanvasWindow::Repaint()
{
    // Painting happens only in the paint handler: drawing through a client device context is not reliable on
    // every platform. Update() has the requested repaint done before this returns.
    Refresh(false);
    Update();
}

void XCanvasWindow::RepaintArea(int x, int y, int width, int height)
{
    RefreshRect(wxRect(x, y, width, height), false);
    Update();
}

XTextEditView* XCanvasWindow::GetTextEditView()
{
    if (textEditor == nullptr) {
        textEditor = new XTextEditor(this);
    }
    return textEditor;
}

void XCanvasWindow::GetScrollPosition(int& x, int& y) const
{
    x = GetScrollPos(wxHORIZONTAL);
    y = GetScrollPos(wxVERTICAL);
}

void XCanvasWindow::SetZoom(double value)
{
    zoom = XViewTransform::ClampZoom(value);
    if (textEditor != nullptr) {
        textEditor->FollowFig();
    }
}

void XCanvasWindow::GetVisibleSize(int& width, int& height) const
{
    GetClientSize(&width, &height);
}

void XCanvasWindow::ShowCursor(int id)
{
    SetCursor(XCanvasCursors::Make(id));
}

void XCanvasWindow::ShowTooltip(const XString& text)
{
    SetToolTip(text.ToWx());
}

void XCanvasWindow::HoldPointer()
{
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void XCanvasWindow::ReleasePointer()
{
    if (HasCapture()) {
        ReleaseMouse();
    }
}

bool XCanvasWindow::OnFigDragOver(const wxMouseEvent& event, int figType)
{
    if (controller == nullptr) {
        return false;
    }
    const wxPoint screen = wxGetMousePosition();
    if (wxFindWindowAtPoint(screen) != this) {
        controller->ResetTool();
        DiscardDroppedFig();
        return false;
    }
    const wxPoint client = ScreenToClient(screen);
    XMouseEvent motion(XMouseEvent::Move, client.x, client.y, &event);
    XLayer* layer = controller->GetDrawing()->GetCurrentLayer();
    if (droppedFig == nullptr && layer != nullptr) {
        XEditContext& context = XEditContext::Get();
        const double size = droppedFigGridSteps * context.GetGridSize();
        // The figure lies in page units, centred on the page point under the pointer.
        const XPoint pointer = controller->GetViewTransform().ToPage(XPoint(client.x, client.y));
        double x = pointer.x - size / 2;
        double y = pointer.y - size / 2;
        context.Snap(x, y);
        XFig* fig = XFigFactory::Instance().CreateFig(figType, x, y, size, size, true);
        if (fig != nullptr) {
            fig->IncRef();
            fig->SetShowTooltip(true);
            droppedFig = fig;
            droppedFigPointer = SnappedCanvasPoint(client);
            controller->AddFig(fig);
            controller->GetSelection()->Select(fig, true);
        }
    }
    controller->OnMouseMove(motion);
    MoveDroppedFig(client);
    return true;
}

void XCanvasWindow::OnFigDrop(const wxMouseEvent& event, int figType)
{
    if (controller == nullptr) {
        return;
    }
    const wxPoint screen = wxGetMousePosition();
    if (wxFindWindowAtPoint(screen) != this) {
        // The last motion may have been over the canvas: what it showed must not stay unrecorded.
        if (droppedFig != nullptr) {
            controller->ResetTool();
            DiscardDroppedFig();
        }
        return;
    }
    XLayer* layer = controller->GetDrawing()->GetCurrentLayer();
    if (droppedFig == nullptr || layer == nullptr) {
        return;
    }
    // The figure ends where the release is, not where the last motion left it.
    MoveDroppedFig(ScreenToClient(screen));
    controller->ResetTool();
    XFig* fig = droppedFig;
    droppedFig = nullptr;
    controller->Execute(new XCmdCreate(layer, fig));
    fig->Release();
}

void XCanvasWindow::OnFigDragCancel()
{
    if (controller != nullptr && droppedFig != nullptr) {
        controller->ResetTool();
        DiscardDroppedFig();
    }
}

XPoint XCanvasWindow::SnappedCanvasPoint(const wxPoint& client) const
{
    XPoint p = controller->GetViewTransform().ToPage(XPoint(client.x, client.y));
    controller->Snap(p);
    return p;
}

void XCanvasWindow::MoveDroppedFig(const wxPoint& client)
{
    if (droppedFig == nullptr) {
        return;
    }
    const XPoint p = SnappedCanvasPoint(client);
    if (p.x == droppedFigPointer.x && p.y == droppedFigPointer.y) {
        return;
    }
    XSelection* selection = controller->GetSelection();
    XRect area = XCanvasController::FigArea(droppedFig);
    area.Union(selection->GetPaintBounds());
    // Moved through the selection, so that its handles go along.
    if (selection->IsSelected(droppedFig)) {
        selection->MoveBy(p.x - droppedFigPointer.x, p.y - droppedFigPointer.y);
    } else {
        droppedFig->Move(p.x - droppedFigPointer.x, p.y - droppedFigPointer.y);
    }
    droppedFigPointer = p;
    area.Union(XCanvasController::FigArea(droppedFig));
    area.Union(selection->GetPaintBounds());
    controller->Refresh(area);
}

void XCanvasWindow::DiscardDroppedFig()
{
    XFig* fig = droppedFig;
    droppedFig = nullptr;
    if (fig == nullptr) {
        controller->Refresh();
        return;
    }
    // The layer gives up its reference without deleting; ours deletes the figure.
    controller->RemoveFig(fig);
    fig->Release();
}

void XCanvasWindow::OnSelectionChanged(const XSelectionEvent& event)
{
    wxCommandEvent changed(XEVT_SELECTION_CHANGED, GetId());
    changed.SetEventObject(this);
    changed.SetClientData(const_cast<XSelectionEvent*>(&event));
    ProcessWindowEvent(changed);
}

void XCanvasWindow::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    if (controller != nullptr) {
        controller->PaintWindow(dc);
    }
}

void XCanvasWindow::OnLeftDown(wxMouseEvent& event)
{
    if (controller == nullptr) {
        return;
    }
    XMouseEvent pressed(XMouseEvent::Down, event.GetX(), event.GetY(), &event);
    controller->OnMouseDown(pressed);
    SetFocus();
}

void XCanvasWindow::OnLeftUp(wxMouseEvent& event)
{
    if (controller == nullptr) {
        ReleasePointer();
        return;
    }
    XMouseEvent released(XMouseEvent::Up, event.GetX(), event.GetY(), &event);
    controller->OnMouseUp(released);
}

void XCanvasWindow::OnMotion(wxMouseEvent& event)
{
    if (controller == nullptr) {
        return;
    }
    XMouseEvent moved(XMouseEvent::Move, event.GetX(), event.GetY(), &event);
    controller->OnMouseMove(moved);
}

void XCanvasWindow::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (controller == nullptr) {
        return;
    }
    XMouseEvent clicked(XMouseEvent::DoubleClick, event.GetX(), event.GetY(), &event);
    controller->OnMouseDoubleClick(clicked);
}

void XCanvasWindow::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // Another window took the pointer (a popup, a system dialog); the capture is already gone. The release will
    // never come, so a drag going on is abandoned as with Escape.
    if (controller != nullptr) {
        controller->CancelTool();
    }
}

void XCanvasWindow::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && controller != nullptr) {
        ReleasePointer();
        controller->CancelTool();
        return;
    }
    event.Skip();
}

void XCanvasWindow::OnSize(wxSizeEvent& event) {}

void XCanvasWindow::OnEraseBackground(wxEraseEvent& event) {}
