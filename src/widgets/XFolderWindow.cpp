#include "widgets/XFolderWindow.h"

#include "document/XCmdPageRename.h"
#include "document/XCmdPageSwitch.h"
#include "document/XProject.h"
#include "document/XProjectMember.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XPageWindow.h"
#include "widgets/XTabStripGeometry.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(XFolderWindow, wxWindow);

wxBEGIN_EVENT_TABLE(XFolderWindow, wxWindow)
    EVT_SIZE(XFolderWindow::OnSize)
    EVT_ERASE_BACKGROUND(XFolderWindow::OnEraseBackground)
    EVT_TOOL_RANGE(XFolderWindow::idFirstPage, XFolderWindow::idLastPage, XFolderWindow::OnScrollButton)
    EVT_UPDATE_UI_RANGE(XFolderWindow::idFirstPage, XFolderWindow::idLastPage, XFolderWindow::OnUpdateScrollButton)
wxEND_EVENT_TABLE()

namespace
{
// The built-in button face: a black triangle, pointing left or right, with a bar at its tip for the first and
// last buttons, on a transparent ground of 8 × `height` pixels.
wxBitmap ArrowBitmap(int button, int height)
{
    const int width = 8;
    wxImage image(width, height);
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < width * height; ++i) {
        alpha[i] = 0;
    }
    image.SetRGB(wxRect(0, 0, width, height), 0, 0, 0);

    const bool left = button == XTabStripGeometry::firstButton || button == XTabStripGeometry::previousButton;
    const bool bar = button == XTabStripGeometry::firstButton || button == XTabStripGeometry::lastButton;
    const int middle = height / 2;
    // Column of the triangle's tip; the triangle is 4 columns wide and 7 rows high.
    const int tip = left ? (bar ? 3 : 2) : (bar ? 4 : 5);
    const int barColumn = left ? 1 : 6;
    for (int dy = -3; dy <= 3; ++dy) {
        const int y = middle + dy;
        if (y < 0 || y >= height) {
            continue;
        }
        for (int k = std::abs(dy); k <= 3; ++k) {
            const int x = left ? tip + k : tip - k;
            alpha[y * width + x] = 255;
        }
        if (bar) {
            alpha[y * width + barColumn] = 255;
        }
    }
    return wxBitmap(image);
}
} // namespace

XFolderWindow::XFolderWindow() = default;

XFolderWindow::XFolderWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool XFolderWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    return true;
}

XFolderWindow::~XFolderWindow()
{
    // The commands of the project hold pages of this window and refer to it; they must go while both exist.
    XProject* shown = project;
    project = nullptr;
    delete shown;
    if (tabCtrl) {
        tabCtrl->SetListener(nullptr);
    }
}

int XFolderWindow::AddPage(const XString& name, wxWindow* page)
{
    if (!CanPlace(page)) {
        return -1;
    }
    const int present = IndexOf(page);
    if (present >= 0) {
        return present;
    }
    PlacePage(page);
    const int index = tabCtrl->AddTab(name);
    pages.Insert(index, page);
    SetSelection(index);
    return index;
}

int XFolderWindow::InsertPage(int index, const XString& name, wxWindow* page)
{
    if (!CanPlace(page)) {
        return -1;
    }
    const int present = IndexOf(page);
    if (present >= 0) {
        return present;
    }
    PlacePage(page);
    const int placed = tabCtrl->InsertTab(index, name);
    pages.Insert(placed, page);
    SetSelection(placed);
    return placed;
}

void XFolderWindow::RemovePage(wxWindow* page)
{
    const int index = IndexOf(page);
    if (!page || !tabCtrl || index < 0) {
        return;
    }
    sizer->Detach(page);
    pages.RemoveAt(index);
    tabCtrl->RemoveTab(index);
    page->Hide();
    // Removing the shown page shows the neighbour the strip selected.
    if (wxWindow* shown = GetSelectedPage()) {
        shown->Show();
    }
    Layout();
    MakeShownPageCurrent();
}

int XFolderWindow::GetPageCount() const
{
    return tabCtrl ? tabCtrl->GetCount() : 0;
}

int XFolderWindow::SetSelection(int index)
{
    if (!tabCtrl) {
        return -1;
    }
    wxWindow* before = GetSelectedPage();
    const int shown = tabCtrl->SetSelection(index);
    if (shown >= 0) {
        ShowSelectedPage(before);
    }
    MakeShownPageCurrent();
    return shown;
}

int XFolderWindow::GetSelection() const
{
    return tabCtrl && tabCtrl->GetCount() > 0 ? tabCtrl->GetSelection() : -1;
}

wxWindow* XFolderWindow::GetPage(int index) const
{
    return index >= 0 && index < pages.Count() ? pages[index] : nullptr;
}

wxWindow* XFolderWindow::GetSelectedPage() const
{
    return GetPage(GetSelection());
}

void XFolderWindow::SetTabListener(XFolderTabListener* listener)
{
    tabListener = listener ? listener : this;
}

int XFolderWindow::IndexOfPage(const XProjectMember* page) const
{
    wxWindow* window = WindowOf(page);
    return window ? IndexOf(window) : -1;
}

XProjectMember* XFolderWindow::GetPageAt(int index) const
{
    return dynamic_cast<XProjectMember*>(GetPage(index));
}

int XFolderWindow::GetShownPage() const
{
    return GetSelection();
}

int XFolderWindow::AddPageTab(XProjectMember* page, const XString& name)
{
    return InsertPageTab(GetPageCount(), page, name);
}

int XFolderWindow::InsertPageTab(int index, XProjectMember* page, const XString& name)
{
    wxWindow* window = WindowOf(page);
    if (!window) {
        return -1;
    }
    const int present = IndexOfPage(page);
    if (present >= 0) {
        return present;
    }
    const int placed = InsertPage(index, name, window);
    if (placed >= 0) {
        page->IncRef();
    }
    return placed;
}

void XFolderWindow::RemovePageTab(XProjectMember* page)
{
    if (IndexOfPage(page) < 0) {
        return;
    }
    RemovePage(WindowOf(page));
    ReleasePage(page);
}

void XFolderWindow::MovePageTab(int from, int to)
{
    const int count = pages.Count();
    if (!tabCtrl || from < 0 || from >= count) {
        return;
    }
    // Clamped as the strip clamps it, so that the pages keep the order of their tabs.
    to = std::max(0, std::min(to, count - 1));
    wxWindow* page = pages[from];
    pages.RemoveAt(from);
    pages.Insert(to, page);
    tabCtrl->MoveTab(from, to);
}

int XFolderWindow::ShowPage(int index)
{
    return SetSelection(index);
}

void XFolderWindow::SetPageName(int index, const XString& name)
{
    if (tabCtrl) {
        tabCtrl->SetTabText(index, name, false);
    }
    NamePage(index, name);
}

void XFolderWindow::ReleasePage(XProjectMember* page)
{
    if (!page || page->DecRef() > 0) {
        return;
    }
    // A page with a tab belongs to the window tree, which destroys it with this window.
    if (IndexOfPage(page) >= 0) {
        return;
    }
    if (wxWindow* window = WindowOf(page)) {
        window->Destroy();
    }
}

void XFolderWindow::OnTabSwitched(XFolderTabCtrl* tabs, int before, int after)
{
    ShowSelectedPage(GetPage(before));
    MakeShownPageCurrent();
    if (tabListener != this) {
        tabListener->OnTabSwitched(tabs, before, after);
    } else if (project) {
        project->GetCmdManager()->Add(new XCmdPageSwitch(ControllerAt(after), this, before, after));
    }
}

void XFolderWindow::OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText)
{
    NamePage(index, newText);
    if (tabListener != this) {
        tabListener->OnTabRenamed(tabs, index, oldText, newText);
    } else if (project) {
        project->GetCmdManager()->Add(new XCmdPageRename(ControllerAt(index), this, index, oldText, newText));
    }
}

void XFolderWindow::MakeShownPageCurrent()
{
    XEditContext& context = XEditContext::Get();
    if (XCanvasController* shown = ControllerAt(GetSelection())) {
        context.SetCurrentController(shown);
        return;
    }
    XCanvasController* current = context.GetCurrentController();
    if (current && current->GetWindow() && IsDescendant(current->GetWindow())) {
        context.SetCurrentController(nullptr);
    }
}

bool XFolderWindow::CanPlace(wxWindow* page) const
{
    // The sizer can only hold children of this window.
    return page && page->GetParent() == this;
}

wxWindow* XFolderWindow::WindowOf(const XProjectMember* page) const
{
    wxWindow* window = dynamic_cast<wxWindow*>(const_cast<XProjectMember*>(page));
    return CanPlace(window) ? window : nullptr;
}

XCanvasController* XFolderWindow::ControllerAt(int index) const
{
    const XProjectMember* page = GetPageAt(index);
    return page ? page->GetController() : nullptr;
}

int XFolderWindow::IndexOf(const wxWindow* page) const
{
    for (int i = 0; i < pages.Count(); ++i) {
        if (pages[i] == page) {
            return i;
        }
    }
    return -1;
}

void XFolderWindow::ShowSelectedPage(wxWindow* before)
{
    wxWindow* after = GetSelectedPage();
    if (after) {
        after->Show();
        if (after != before) {
            after->SetFocus();
        }
    }
    if (before && before != after) {
        before->Hide();
    }
    if (after && after->GetContainingSizer()) {
        after->GetContainingSizer()->Layout();
    }
}

void XFolderWindow::NamePage(int index, const XString& name)
{
    if (auto* page = dynamic_cast<XPageWindow*>(GetPage(index))) {
        page->SetPageName(name);
    }
}

void XFolderWindow::PlacePage(wxWindow* page)
{
    if (!tabCtrl) {
        BuildStrip();
        sizer->Insert(0, page, 1, wxEXPAND);
    } else if (!page->GetContainingSizer()) {
        sizer->Insert(0, page, 1, wxEXPAND);
    }
    Layout();
}

void XFolderWindow::BuildStrip()
{
    wxPanel* strip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
                                 "panel");
    toolBar = new wxToolBar(strip, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, "toolbar");
    int arrowHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_Y, this);
    if (arrowHeight <= 0) {
        arrowHeight = 16;
    }
    toolBar->SetToolBitmapSize(wxSize(8, arrowHeight));
    const struct
    {
        int id;
        int button;
        const char* tip;
    } buttons[] = {
        {idFirstPage, XTabStripGeometry::firstButton, "button.firstpage.tips"},
        {idPreviousPage, XTabStripGeometry::previousButton, "button.prepage.tips"},
        {idNextPage, XTabStripGeometry::nextButton, "button.nextpage.tips"},
        {idLastPage, XTabStripGeometry::lastButton, "button.lastpage.tips"},
    };
    for (const auto& b : buttons) {
        toolBar->AddTool(b.id, wxString(), ArrowBitmap(b.button, arrowHeight), XTextTable::GuiWx(b.tip));
    }
    toolBar->Realize();

    tabCtrl = new XFolderTabCtrl(strip, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    tabCtrl->SetListener(this);

    wxBoxSizer* stripSizer = new wxBoxSizer(wxHORIZONTAL);
    stripSizer->Add(toolBar, 0, wxEXPAND);
    stripSizer->Add(1, 1);
    stripSizer->Add(tabCtrl, 1, wxEXPAND);
    strip->SetSizer(stripSizer);

    sizer->Add(strip, 0, wxEXPAND);
}

void XFolderWindow::OnSize(wxSizeEvent& event)
{
    Layout();
}

void XFolderWindow::OnEraseBackground(wxEraseEvent& event)
{
    // Once a page is shown it covers the window; erasing first would only flicker.
    if (!tabCtrl || tabCtrl->GetCount() == 0) {
        event.Skip();
    }
}

void XFolderWindow::OnScrollButton(wxCommandEvent& event)
{
    if (!tabCtrl) {
        return;
    }
    switch (event.GetId()) {
    case idFirstPage:
        tabCtrl->ScrollFirst();
        break;
    case idPreviousPage:
        tabCtrl->ScrollPrevious();
        break;
    case idNextPage:
        tabCtrl->ScrollNext();
        break;
    case idLastPage:
        tabCtrl->ScrollLast();
        break;
    }
}

void XFolderWindow::OnUpdateScrollButton(wxUpdateUIEvent& event)
{
    event.Enable(tabCtrl && tabCtrl->CanScroll(event.GetId() - idFirstPage));
}
