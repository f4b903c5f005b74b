#include "widgets/XPageWindow.h"

#include "document/XPage.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(XPageWindow, wxScrolledWindow);

XPageWindow::XPageWindow() = default;

XPageWindow::XPageWindow(wxWindow* parent, XPage* page, XCmdManager* history, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
{
    Create(parent, page, history, id, pos, size, style, name);
}

bool XPageWindow::Create(wxWindow* parent, XPage* shown, XCmdManager* history, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    page = shown;
    page->IncRef();
    corner = new XRulerCornerCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    verticalRuler = new XRulerCtrl(false, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    horizontalRuler = new XRulerCtrl(true, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    canvas = new XCanvasWindow(this, page->GetDrawing(), history, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                               "panel");
    canvas->SetRulers(horizontalRuler, verticalRuler);
    canvas->SetScrollWatcher([this]() { RememberScroll(); });

    // Corner top-left, horizontal ruler top-right, vertical ruler bottom-left, canvas taking the rest.
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(1);
    grid->Add(corner, 0, wxEXPAND);
    grid->Add(horizontalRuler, 1, wxEXPAND);
    grid->Add(verticalRuler, 1, wxEXPAND);
    grid->Add(canvas, 1, wxEXPAND);
    SetSizer(grid);

    SetTargetWindow(canvas);
    ShowGeometry();
    // Idle time: the toolkit has laid the window out at its real size by then, which the first size and show
    // events of a page made inside a new document's folder do not yet have.
    Bind(wxEVT_IDLE, &XPageWindow::OnIdle, this);
    // Wheel and key events go to the window under the pointer or with the keyboard and never reach their parent.
    for (wxWindow* part : {static_cast<wxWindow*>(canvas), static_cast<wxWindow*>(horizontalRuler),
                           static_cast<wxWindow*>(verticalRuler)}) {
        part->Bind(wxEVT_MOUSEWHEEL, &XPageWindow::OnViewWheel, this);
    }
    canvas->Bind(wxEVT_KEY_DOWN, &XPageWindow::OnViewKey, this);
    return true;
}

XPageWindow::~XPageWindow()
{
    if (canvas != nullptr) {
        canvas->SetScrollWatcher(nullptr);
    }
    if (page != nullptr) {
        page->Release();
    }
}

void XPageWindow::ShowGeometry()
{
    const XPage::Geometry g = page->GetGeometry();
    SetScrollbars(1, 1, g.virtualWidth, g.virtualHeight, 0, 0, true);
    for (XRulerCtrl* ruler : {horizontalRuler, verticalRuler}) {
        ruler->SetPageSize(int(g.pageWidth), int(g.pageHeight));
        ruler->SetScale(g.scaleX, g.scaleY);
    }
    horizontalRuler->SetOrigin(int(g.originX), 0);
    verticalRuler->SetOrigin(0, int(g.originY));
}

void XPageWindow::FollowGeometry()
{
    // Read first: setting the scroll range may move the view, and the view writes its position to the page.
    const XPage::Geometry g = page->GetGeometry();
    ShowGeometry();
    if (!scrollPending) {
        Scroll(g.scrollX, g.scrollY);
    }
    for (wxWindow* part : {static_cast<wxWindow*>(canvas), static_cast<wxWindow*>(horizontalRuler),
                           static_cast<wxWindow*>(verticalRuler)}) {
        part->Refresh(false);
    }
}

void XPageWindow::ApplyPendingScroll()
{
    if (!scrollPending || !IsShownOnScreen()) {
        return;
    }
    const wxSize client = canvas->GetClientSize();
    if (client.x <= 0 || client.y <= 0) {
        return;
    }
    scrollPending = false;
    XPage::Geometry g = page->GetGeometry();
    if (!page->HasScrollPosition()) {
        g.scrollX = std::max(0, int(g.originX) - (client.x - int(g.pageWidth)) / 2);
        g.scrollY = std::max(0, int(g.originY));
    }
    // The range goes with the position: GTK forgets a range set while the window had no real size.
    SetScrollbars(1, 1, g.virtualWidth, g.virtualHeight, g.scrollX, g.scrollY, true);
    RememberScroll();
    // The rulers follow the scroll position only when they paint.
    for (wxWindow* part : {static_cast<wxWindow*>(canvas), static_cast<wxWindow*>(horizontalRuler),
                           static_cast<wxWindow*>(verticalRuler)}) {
        part->Refresh(false);
    }
}

void XPageWindow::RememberScroll()
{
    if (scrollPending) {
        return;
    }
    // The scroll bars' own positions: while one direction scrolls, the view start still holds the other
    // direction's old position.
    page->SetScrollPosition(GetScrollPos(wxHORIZONTAL), GetScrollPos(wxVERTICAL));
}

void XPageWindow::OnIdle(wxIdleEvent& event)
{
    ApplyPendingScroll();
    event.Skip();
}

XPageScroller::View XPageWindow::GetScrollView() const
{
    XPageScroller::View view;
    GetViewStart(&view.position.x, &view.position.y);
    view.visible = canvas->GetClientSize();
    // The scroll range in pixels (one a scroll unit) less what the canvas shows of it.
    view.last = wxPoint(std::max(0, GetScrollLines(wxHORIZONTAL) - view.visible.x),
                        std::max(0, GetScrollLines(wxVERTICAL) - view.visible.y));
    return view;
}

void XPageWindow::OnViewWheel(wxMouseEvent& event)
{
    if (event.ControlDown() || scrollPending || event.GetWheelRotation() == 0) {
        event.Skip();
        return;
    }
    const bool sideways = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
    // A horizontal wheel turned to the right reports a positive turn, the opposite of the vertical wheel's sense.
    const int rotation = sideways ? -event.GetWheelRotation() : event.GetWheelRotation();
    const XPageScroller::View view = GetScrollView();
    const wxPoint target = XPageScroller::ForWheel(rotation, event.GetWheelDelta(), event.GetLinesPerAction(),
                                                   sideways || event.ShiftDown(), view);
    if (target != view.position) {
        Scroll(target);
    }
}

void XPageWindow::OnViewKey(wxKeyEvent& event)
{
    const XPageScroller::View view = GetScrollView();
    wxPoint target;
    if (scrollPending || event.HasAnyModifiers() || !XPageScroller::ForKey(event.GetKeyCode(), view, target)) {
        event.Skip();
        return;
    }
    if (target != view.position) {
        Scroll(target);
    }
}
