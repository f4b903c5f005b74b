#include "widgets/XPageWindow.h"

#include "document/XPage.h"
#include "editing/XViewTransform.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>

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

void XPageWindow::ShowGeometry(int x, int y)
{
    const XPage::Geometry g = page->GetGeometry();
    SetScrollbars(1, 1, Zoomed(g.virtualWidth), Zoomed(g.virtualHeight), x, y, true);
    for (XRulerCtrl* ruler : {horizontalRuler, verticalRuler}) {
        ruler->SetPageSize(Zoomed(g.pageWidth), Zoomed(g.pageHeight));
        ruler->SetScale(g.scaleX * zoom, g.scaleY * zoom);
    }
    horizontalRuler->SetOrigin(Zoomed(g.originX), 0);
    verticalRuler->SetOrigin(0, Zoomed(g.originY));
}

int XPageWindow::Zoomed(double length) const
{
    return int(std::lround(length * zoom));
}

void XPageWindow::SetZoom(double value)
{
    const wxSize client = canvas->GetClientSize();
    SetZoomAbout(value, wxPoint(client.x / 2, client.y / 2));
}

void XPageWindow::SetZoomAbout(double value, const wxPoint& anchor)
{
    const XViewTransform now(zoom, GetScrollPos(wxHORIZONTAL), GetScrollPos(wxVERTICAL));
    const XPoint kept = now.ToPage(XPoint(anchor.x, anchor.y));
    const double next = XViewTransform::ClampZoom(value);
    ApplyZoom(next, XViewTransform::ScrollKeeping(kept, XPoint(anchor.x, anchor.y), next));
}

void XPageWindow::ZoomToWidth()
{
    const XPage::Geometry g = page->GetGeometry();
    const wxSize client = canvas->GetClientSize();
    if (client.x <= 0 || !(g.pageWidth > 0)) {
        return;
    }
    const double next = XViewTransform::ClampZoom(client.x / g.pageWidth);
    // The paper centred across, the page point at the canvas's middle height kept.
    const double keptY = (GetScrollPos(wxVERTICAL) + client.y / 2.0) / zoom;
    ApplyZoom(next, XPoint(CentringScroll(g.originX, g.pageWidth, client.x, next), keptY * next - client.y / 2.0));
}

void XPageWindow::ZoomToPage()
{
    const XPage::Geometry g = page->GetGeometry();
    const wxSize client = canvas->GetClientSize();
    if (client.x <= 0 || client.y <= 0 || !(g.pageWidth > 0) || !(g.pageHeight > 0)) {
        return;
    }
    const double next = XViewTransform::ClampZoom(std::min(client.x / g.pageWidth, client.y / g.pageHeight));
    ApplyZoom(next, XPoint(CentringScroll(g.originX, g.pageWidth, client.x, next),
                           CentringScroll(g.originY, g.pageHeight, client.y, next)));
}

double XPageWindow::CentringScroll(double origin, double length, int visible, double zoom)
{
    return origin * zoom - (visible - length * zoom) / 2;
}

void XPageWindow::ApplyZoom(double value, const XPoint& scroll)
{
    if (value != zoom) {
        previousZoom = zoom;
    }
    zoom = value;
    const XPage::Geometry g = page->GetGeometry();
    const wxSize client = canvas->GetClientSize();
    const auto clamp = [](double position, int range, int visible) {
        const double last = std::max(0, range - visible);
        return std::isfinite(position) ? int(std::lround(std::clamp(position, 0.0, last))) : 0;
    };
    const int x = clamp(scroll.x, Zoomed(g.virtualWidth), client.x);
    const int y = clamp(scroll.y, Zoomed(g.virtualHeight), client.y);
    // GTK holds a position given with a new range within the range it had before, while the toolkit believes it
    // given: the range is set at the start, where every range reaches, and the view scrolled in it after.
    ShowGeometry(0, 0);
    Scroll(x, y);
    // Last, so that a text editor open on the canvas is placed for the new zoom at the new position.
    canvas->SetZoom(zoom);
    RememberScroll();
    for (wxWindow* part : {static_cast<wxWindow*>(canvas), static_cast<wxWindow*>(horizontalRuler),
                           static_cast<wxWindow*>(verticalRuler)}) {
        part->Refresh(false);
    }
}

void XPageWindow::FollowGeometry()
{
    // Read first: setting the scroll range may move the view, and the view writes its position to the page.
    const XPage::Geometry g = page->GetGeometry();
    ShowGeometry();
    if (!scrollPending) {
        Scroll(Zoomed(g.scrollX), Zoomed(g.scrollY));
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
    const XPage::Geometry g = page->GetGeometry();
    int x = Zoomed(g.scrollX);
    int y = Zoomed(g.scrollY);
    if (!page->HasScrollPosition()) {
        x = std::max(0, Zoomed(g.originX) - (client.x - Zoomed(g.pageWidth)) / 2);
        y = std::max(0, Zoomed(g.originY));
    }
    // The range goes with the position: GTK forgets a range set while the window had no real size.
    SetScrollbars(1, 1, Zoomed(g.virtualWidth), Zoomed(g.virtualHeight), x, y, true);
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
    // direction's old position. The page keeps them at full scale: the zoom is this window's alone.
    page->SetScrollPosition(int(std::lround(GetScrollPos(wxHORIZONTAL) / zoom)),
                            int(std::lround(GetScrollPos(wxVERTICAL) / zoom)));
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
    if (scrollPending || event.GetWheelRotation() == 0) {
        event.Skip();
        return;
    }
    if (event.ControlDown()) {
        // The pointer's position in the canvas, whichever part (canvas or ruler) the wheel turned over.
        const wxWindow* over = static_cast<wxWindow*>(event.GetEventObject());
        const wxPoint anchor = over != nullptr ? canvas->ScreenToClient(over->ClientToScreen(event.GetPosition()))
                                               : event.GetPosition();
        SetZoomAbout(XViewTransform::StepZoom(zoom, event.GetWheelRotation() > 0 ? 1 : -1), anchor);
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
