#include "widgets/XPageWindow.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "core/XPoint.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "figures/XDrawing.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XRulerCornerCtrl.h"
#include "widgets/XRulerCtrl.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(XPageWindow, wxScrolledWindow);

namespace
{
bool IsWithin(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}
} // namespace

XPageWindow::XPageWindow() : savedSerial(XCmdManager::noSerial) {}

XPageWindow::XPageWindow(wxWindow* parent, bool withFigureLayer, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : savedSerial(XCmdManager::noSerial)
{
    Create(parent, withFigureLayer, id, pos, size, style, name);
}

bool XPageWindow::Create(wxWindow* parent, bool withFigureLayer, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    corner = new XRulerCornerCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    verticalRuler = new XRulerCtrl(false, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    horizontalRuler = new XRulerCtrl(true, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    canvas = new XCanvasWindow(this, withFigureLayer, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    canvas->SetRulers(horizontalRuler, verticalRuler);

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
    Bind(XEVT_TAB_TEXT_CHANGED, &XPageWindow::OnTabTextChanged, this);
    // The canvas's size counts: the scroll range follows it, and its scroll handler runs before this one.
    canvas->Bind(wxEVT_SIZE, &XPageWindow::OnScrollChance, this);
    // Showing the document's folder sends nothing to the page behind it: idle time catches that case.
    Bind(wxEVT_SHOW, &XPageWindow::OnScrollChance, this);
    Bind(wxEVT_IDLE, &XPageWindow::OnScrollChance, this);
    return true;
}

void XPageWindow::Write(XDataOutputStream& out)
{
    XCanvasController* controller = GetController();
    const Geometry g = GetGeometry();
    out.WriteString(pageName);
    out.WriteInt32(g.scrollX).WriteInt32(g.scrollY);
    out.WriteInt32(g.virtualWidth).WriteInt32(g.virtualHeight);
    out.WriteDouble(g.pageWidth).WriteDouble(g.pageHeight);
    out.WritePoint(XPoint(g.originX, g.originY));
    out.WriteDouble(g.scaleX).WriteDouble(g.scaleY);
    if (controller != nullptr) {
        controller->GetDrawing()->Write(out);
    }
}

bool XPageWindow::Read(XDataInputStream& in)
{
    XString name;
    Geometry g;
    XPoint origin;
    XLegacyText::ReadText(in, name);
    in.ReadInt32(g.scrollX).ReadInt32(g.scrollY);
    in.ReadInt32(g.virtualWidth).ReadInt32(g.virtualHeight);
    in.ReadDouble(g.pageWidth).ReadDouble(g.pageHeight);
    in.ReadPoint(origin);
    in.ReadDouble(g.scaleX).ReadDouble(g.scaleY);
    g.originX = origin.x;
    g.originY = origin.y;
    if (in.HasFailed() || !IsUsable(g)) {
        return false;
    }
    XCanvasController* controller = GetController();
    if (controller == nullptr || !controller->GetDrawing()->Read(in)) {
        return false;
    }
    pageName = name;
    return SetGeometry(g);
}

void XPageWindow::SetModified(bool value)
{
    XProjectMember::SetModified(value);
    XCanvasController* controller = GetController();
    XCmdManager* history = controller != nullptr ? controller->GetCmdManager() : nullptr;
    if (!value) {
        savedSerial = history != nullptr ? history->GetLastSerial() : XCmdManager::noSerial;
    } else {
        savedSerial = modifiedSerial;
    }
}

bool XPageWindow::IsModified() const
{
    XCanvasController* controller = GetController();
    if (controller == nullptr || controller->GetCmdManager() == nullptr) {
        return false;
    }
    return controller->GetCmdManager()->IsModifiedSince(savedSerial);
}

XCanvasController* XPageWindow::GetController() const
{
    return canvas != nullptr ? canvas->GetController() : nullptr;
}

bool XPageWindow::IsUsable(const Geometry& g)
{
    return IsWithin(g.pageWidth, 1.0, maxPageExtent) && IsWithin(g.pageHeight, 1.0, maxPageExtent)
           && IsWithin(g.originX, -maxPageExtent, maxPageExtent) && IsWithin(g.originY, -maxPageExtent, maxPageExtent)
           && IsWithin(g.virtualWidth, 0.0, 3 * maxPageExtent) && IsWithin(g.virtualHeight, 0.0, 3 * maxPageExtent)
           && IsWithin(g.scaleX, std::numeric_limits<double>::min(), maxScale)
           && IsWithin(g.scaleY, std::numeric_limits<double>::min(), maxScale);
}

bool XPageWindow::SetGeometry(const Geometry& g)
{
    if (!IsUsable(g) || canvas == nullptr) {
        return false;
    }
    virtualWidth = g.virtualWidth;
    virtualHeight = g.virtualHeight;
    SetScrollbars(1, 1, virtualWidth, virtualHeight, 0, 0, true);
    canvas->SetPageSize(int(g.pageWidth), int(g.pageHeight));
    canvas->SetPageOrigin(int(g.originX), int(g.originY));
    canvas->SetRulerScale(g.scaleX, g.scaleY);
    ScrollWhenShown(std::max(0, std::min(g.scrollX, virtualWidth)), std::max(0, std::min(g.scrollY, virtualHeight)));
    return true;
}

XPageWindow::Geometry XPageWindow::GetGeometry() const
{
    Geometry g;
    if (scrollPending) {
        g.scrollX = pendingScrollX;
        g.scrollY = pendingScrollY;
    } else {
        GetViewStart(&g.scrollX, &g.scrollY);
    }
    g.virtualWidth = virtualWidth;
    g.virtualHeight = virtualHeight;
    if (canvas != nullptr) {
        const XPoint size = canvas->GetPageSize();
        const XPoint origin = canvas->GetPageOrigin();
        g.pageWidth = size.x;
        g.pageHeight = size.y;
        g.originX = origin.x;
        g.originY = origin.y;
    }
    if (horizontalRuler != nullptr && verticalRuler != nullptr) {
        g.scaleX = horizontalRuler->GetScaleX();
        g.scaleY = verticalRuler->GetScaleY();
    }
    return g;
}

void XPageWindow::ScrollToPage()
{
    if (canvas == nullptr) {
        return;
    }
    const XPoint size = canvas->GetPageSize();
    const XPoint origin = canvas->GetPageOrigin();
    int x = int(origin.x);
    const int y = int(origin.y);
    if (wxWindow* target = GetTargetWindow()) {
        x -= (target->GetSize().x - int(size.x)) / 2;
    }
    // -1 would mean "leave this direction alone" to the toolkit.
    ScrollWhenShown(std::max(0, x), std::max(0, y));
}

void XPageWindow::ScrollWhenShown(int x, int y)
{
    pendingScrollX = x;
    pendingScrollY = y;
    scrollPending = true;
    ApplyPendingScroll();
}

void XPageWindow::ApplyPendingScroll()
{
    if (!scrollPending || !IsShownOnScreen()) {
        return;
    }
    const wxSize client = canvas != nullptr ? canvas->GetClientSize() : wxSize();
    if (client.x <= 0 || client.y <= 0) {
        return;
    }
    scrollPending = false;
    // The range goes with the position: GTK forgets a range set while the window had no real size.
    SetScrollbars(1, 1, virtualWidth, virtualHeight, pendingScrollX, pendingScrollY, true);
    // The rulers follow the scroll position only when they paint.
    for (wxWindow* part : {static_cast<wxWindow*>(canvas), static_cast<wxWindow*>(horizontalRuler),
                           static_cast<wxWindow*>(verticalRuler)}) {
        if (part != nullptr) {
            part->Refresh(false);
        }
    }
}

void XPageWindow::OnScrollChance(wxEvent& event)
{
    ApplyPendingScroll();
    event.Skip();
}

void XPageWindow::OnTabTextChanged(wxCommandEvent& event)
{
    if (const XString* text = static_cast<const XString*>(event.GetClientData())) {
        pageName = *text;
    } else {
        pageName = XString::FromWx(event.GetString());
    }
    event.Skip();
}
