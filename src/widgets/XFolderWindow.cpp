/*
 * Shows one page of a project at a time above a strip of scroll buttons and tabs. What the user
 * does on the strip or in its menu becomes a call on the project, and the project's notifications
 * then update the tabs and page windows. The circle closes because the strip ignores a selection
 * or text it already has, and changes made from the notifications are not reported back to the
 * listener. Page windows are created when their page is first shown and then kept by page, so
 * reordering does not disturb them.
 */
#include "widgets/XFolderWindow.h"

#include "core/XArray.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XPageReorderDlg.h"
#include "widgets/XPageWindow.h"
#include "widgets/XTabStripGeometry.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(XFolderWindow, wxWindow);

wxBEGIN_EVENT_TABLE(XFolderWindow, wxWindow)
    EVT_SIZE(XFolderWindow::OnSize)
    EVT_ERASE_BACKGROUND(XFolderWindow::OnEraseBackground)
    EVT_TOOL_RANGE(XFolderWindow::idFirstPage, XFolderWindow::idLastPage, XFolderWindow::OnScrollButton)
    EVT_UPDATE_UI_RANGE(XFolderWindow::idFirstPage, XFolderWindow::idLastPage, XFolderWindow::OnUpdateScrollButton)
    EVT_CONTEXT_MENU(XFolderWindow::OnContextMenu)
    EVT_SET_FOCUS(XFolderWindow::OnSetFocus)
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
    // The image starts fully transparent and black throughout; the drawing below only raises the
    // alpha of single pixels.
    for (int i = 0; i < width * height; ++i) {
        alpha[i] = 0;
    }
    image.SetRGB(wxRect(0, 0, width, height), 0, 0, 0);

    const bool left = button == XTabStripGeometry::firstButton || button == XTabStripGeometry::previousButton;
    const bool bar = button == XTabStripGeometry::firstButton || button == XTabStripGeometry::lastButton;
    const int middle = height / 2;
    // Column of the triangle's tip; the triangle is 4 columns wide and 7 rows high.
    const int tip = left ? (bar ? 3 : 2) : (bar ? 4 : 5);
    // The bar keeps one empty column from the tip. First: bar 1, triangle 3 to 6; last: bar 6,
    // triangle 4 to 1. Without a bar the triangle fills columns 2 to 5, so the 8 columns are never
    // exceeded.
    const int barColumn = left ? 1 : 6;
    for (int dy = -3; dy <= 3; ++dy) {
        const int y = middle + dy;
        // A face under 7 rows high cuts the triangle instead of writing outside the alpha buffer:
        // with height 5 the middle is 2, and rows -1 and 5 are skipped.
        if (y < 0 || y >= height) {
            continue;
        }
        // The middle row sets four pixels from the tip to the base; three rows above or below only
        // the base pixel remains.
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

XFolderWindow::XFolderWindow(wxWindow* parent, XProject* project, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name)
{
    Create(parent, project, id, pos, size, style, name);
}

bool XFolderWindow::Create(wxWindow* parent, XProject* shown, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
{
    if (!wxWindow::Create(parent, id, pos, size, style, name)) {
        return false;
    }
    // The order matters: the strip is added to the sizer, filling the tabs needs both strip and
    // project, and the listener is added once notifications have tabs to act on. `shown` must not
    // be null.
    project = shown;
    sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    BuildStrip();
    ShowAllTabs();
    project->AddListener(this);
    ShowPageWindow(project->GetShownPage());
    return true;
}

XFolderWindow::~XFolderWindow()
{
    // The project must still be alive here if it is set.
    if (project != nullptr) {
        project->RemoveListener(this);
    }
    // The tab strip is a child window and is destroyed after this destructor has run, so it must
    // not keep a pointer to this object.
    if (tabCtrl != nullptr) {
        tabCtrl->SetListener(nullptr);
    }
}

XPageWindow* XFolderWindow::GetPageWindow(int index) const
{
    // Looks the page up without creating an entry; a page that has not been shown yet gives null.
    const auto found = views.find(project->GetPage(index));
    return found != views.end() ? found->second : nullptr;
}

void XFolderWindow::MakeShownPageCurrent()
{
    XEditContext& context = XEditContext::Get();
    if (shownWindow != nullptr) {
        context.SetCurrentController(shownWindow->GetCanvas()->GetController());
        return;
    }
    // With no page shown, the current controller is cleared only when it belongs to one of the
    // windows held here; a controller from elsewhere stays current.
    for (const auto& view : views) {
        if (view.second->GetCanvas()->GetController() == context.GetCurrentController()) {
            context.SetCurrentController(nullptr);
        }
    }
}

// The caller owns the menu and deletes it. With a single page, deleting and reordering are greyed
// out.
wxMenu* XFolderWindow::CreatePageMenu(int pageCount)
{
    wxMenu* menu = new wxMenu;
    wxMenuItem* add = new wxMenuItem(menu, idAddPage, XTextTable::GuiWx("menu.addPage.title"),
                                     XTextTable::GuiWx("menu.addPage.status"));
    // Set before the item is appended, as some wxWidgets ports need this for the picture to
    // appear.
    add->SetBitmap(wxArtProvider::GetBitmap(wxART_NEW, wxART_MENU));
    menu->Append(add);
    wxMenuItem* remove = new wxMenuItem(menu, idDeletePage, XTextTable::GuiWx("menu.delPage.title"),
                                        XTextTable::GuiWx("menu.delPage.status"));
    remove->SetBitmap(wxArtProvider::GetBitmap(wxART_DELETE, wxART_MENU));
    menu->Append(remove);
    menu->Append(idRenamePage, XTextTable::GuiWx("menu.renamePage.title"), XTextTable::GuiWx("menu.renamePage.status"));
    menu->Append(idReorderPages, XTextTable::GuiWx("menu.reorderPage.title"),
                 XTextTable::GuiWx("menu.reorderPage.status"));
    const bool several = pageCount > 1;
    menu->Enable(idDeletePage, several);
    menu->Enable(idReorderPages, several);
    return menu;
}

int XFolderWindow::SelectPageTabAt(const wxPoint& screen)
{
    const wxPoint point = tabCtrl->ScreenToClient(screen);
    const int index = tabCtrl->HitTest(point.x, point.y);
    if (index >= 0) {
        // Goes through the project rather than selecting the tab directly, so that the page
        // changes and not just the strip. A miss returns -1 and leaves the project alone.
        project->SwitchPage(index);
    }
    return index;
}

// The commands on a single page act on the shown one, so a caller that means another page must
// switch to it first. An id not listed, such as that of a dismissed menu, does nothing.
void XFolderWindow::RunPageCommand(int id)
{
    switch (id) {
    case idAddPage:
        project->AddPage();
        break;
    case idDeletePage:
        project->DeletePage(project->GetShownPage());
        break;
    case idRenamePage:
        // Only opens the editor; the name arrives later through OnTabRenamed.
        tabCtrl->BeginRename(project->GetShownPage());
        break;
    case idReorderPages:
        ReorderPages();
        break;
    default:
        break;
    }
}

void XFolderWindow::ReorderPages()
{
    XArray<XString> names;
    for (int i = 0; i < project->GetPageCount(); ++i) {
        names.Append(project->GetPage(i)->GetName());
    }
    XPageReorderDlg dialog(wxGetTopLevelParent(this), names, project->GetShownPage());
    dialog.Centre(wxBOTH);
    // A confirmed dialog with the order unchanged does not reach the project.
    if (dialog.ShowModal() == wxID_OK && dialog.IsReordered()) {
        project->ReorderPages(dialog.GetOrder());
    }
}

void XFolderWindow::OnPageInserted(XProject& shown, int index)
{
    // Only the tab is added; the page's window waits until ShowPageWindow needs it.
    tabCtrl->InsertTab(index, project->GetPage(index)->GetName());
}

void XFolderWindow::OnPageRemoved(XProject& shown, int index, XPage* page)
{
    tabCtrl->RemoveTab(index);
    // Found by pointer, because the windows are kept by page and not by index. A page that was
    // never shown has no window to remove.
    const auto found = views.find(page);
    if (found == views.end()) {
        return;
    }
    XPageWindow* window = found->second;
    // The entry, the sizer's item and `shownWindow` are all cleared before Destroy, so none of
    // them keeps a pointer to the dead window.
    views.erase(found);
    if (window == shownWindow) {
        sizer->Detach(window);
        shownWindow = nullptr;
    }
    window->Destroy();
    MakeShownPageCurrent();
}

void XFolderWindow::OnPagesReordered(XProject& shown)
{
    // SetTabs replaces the whole row and selects the tab of the shown page; the page windows need
    // no change.
    ShowAllTabs();
}

void XFolderWindow::OnPageRenamed(XProject& shown, int index)
{
    // Passing false keeps this from coming back through OnTabRenamed as another rename of the
    // page.
    tabCtrl->SetTabText(index, project->GetPage(index)->GetName(), false);
}

void XFolderWindow::OnPageGeometryChanged(XProject& shown, int index)
{
    if (XPageWindow* window = GetPageWindow(index)) {
        window->FollowGeometry();
    }
}

void XFolderWindow::OnPageShown(XProject& shown, int index)
{
    // After a click the strip has already selected this tab and returns at once; after other
    // switches this moves the selection without telling the listener.
    tabCtrl->SetSelection(index);
    ShowPageWindow(index);
}

void XFolderWindow::OnTabSwitched(XFolderTabCtrl* tabs, int before, int after)
{
    project->SwitchPage(after);
}

bool XFolderWindow::OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText)
{
    // The strip is told to leave its label alone. The new name reaches it through OnPageRenamed,
    // so the tab shows the name the page really has.
    project->RenamePage(index, newText);
    return false;
}

void XFolderWindow::ShowAllTabs()
{
    XArray<XString> names;
    for (int i = 0; i < project->GetPageCount(); ++i) {
        names.Append(project->GetPage(i)->GetName());
    }
    tabCtrl->SetTabs(names, project->GetShownPage());
}

void XFolderWindow::ShowPageWindow(int index)
{
    XPage* page = project->GetPage(index);
    if (page == nullptr) {
        return;
    }
    // A reference to the map's entry, created empty for a new page, so the assignment below also
    // stores the window.
    XPageWindow*& window = views[page];
    if (window == nullptr) {
        window = new XPageWindow(this, page, &project->GetHistory(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxHSCROLL | wxVSCROLL, "panel");
        // Hidden until it is in the sizer, so it does not appear at its default place first.
        window->Hide();
    }
    // Showing the same page again moves no window and takes no focus; it only makes its controller
    // current.
    if (window != shownWindow) {
        if (shownWindow != nullptr) {
            sizer->Detach(shownWindow);
            shownWindow->Hide();
        }
        shownWindow = window;
        // Inserted at 0 to lie above the strip. Its proportion of 1 takes the height that the
        // strip, added with 0, leaves over.
        sizer->Insert(0, window, 1, wxEXPAND);
        window->Show();
        Layout();
        window->SetFocus();
    }
    MakeShownPageCurrent();
}

void XFolderWindow::BuildStrip()
{
    wxPanel* strip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
                                 "panel");
    toolBar = new wxToolBar(strip, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, "toolbar");
    int arrowHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_Y, this);
    // GetMetric returns -1 where the platform does not know the value, so a height of 16 stands
    // in.
    if (arrowHeight <= 0) {
        arrowHeight = 16;
    }
    // Must match the 8 pixel width and the height ArrowBitmap draws, and is set before the tools
    // are added.
    toolBar->SetToolBitmapSize(wxSize(8, arrowHeight));
    // Pairs the command ids with the geometry's button values. The ids must stay consecutive and
    // in the order of those values, since the event table uses the range and OnUpdateScrollButton
    // derives the button by subtraction.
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
    // The toolbar needs this call after its tools are added in order to show them.
    toolBar->Realize();

    tabCtrl = new XFolderTabCtrl(strip, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    tabCtrl->SetListener(this);

    wxBoxSizer* stripSizer = new wxBoxSizer(wxHORIZONTAL);
    stripSizer->Add(toolBar, 0, wxEXPAND);
    // A one pixel gap between the buttons and the tabs, which take the remaining width.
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
    if (shownWindow == nullptr) {
        event.Skip();
    }
}

void XFolderWindow::OnContextMenu(wxContextMenuEvent& event)
{
    // Requests from other windows are passed on, so that their own menus can still open.
    if (event.GetEventObject() != tabCtrl) {
        event.Skip();
        return;
    }
    wxPoint screen = event.GetPosition();
    // The default position means the menu was asked for by keyboard, so the pointer's place is
    // used instead.
    if (screen == wxDefaultPosition) {
        screen = wxGetMousePosition();
    }
    // Switching first makes the clicked tab the shown page, the one RunPageCommand acts on. Beside
    // the tabs no menu opens.
    if (SelectPageTabAt(screen) < 0) {
        return;
    }
    wxMenu* menu = CreatePageMenu(project->GetPageCount());
    // Waits for the choice and returns its id, so the menu can be deleted before the command runs,
    // which may open a dialog.
    const int chosen = tabCtrl->GetPopupMenuSelectionFromUser(*menu, tabCtrl->ScreenToClient(screen));
    delete menu;
    RunPageCommand(chosen);
}

void XFolderWindow::OnSetFocus(wxFocusEvent& event)
{
    // The window itself takes no input; the keyboard goes on to the canvas of the shown page.
    if (shownWindow != nullptr) {
        shownWindow->GetCanvas()->SetFocus();
    }
    event.Skip();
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
    // The distance from the first id is the button value, so idNextPage must yield nextButton.
    // Without a tab strip the buttons are disabled.
    event.Enable(tabCtrl && tabCtrl->CanScroll(event.GetId() - idFirstPage));
}
