// The window that shows one open document as a page of the main frame's notebook: the shown page's window
// above a strip of four scroll buttons and the folder tabs, one tab per page. It follows the project
// (XProjectListener): tabs appear, go, move and change names as the project's pages do, and the page the project
// shows is shown, its window made when the page is first shown. The user's clicks and renames on the tabs and
// the tabs' context menu become the project's page operations. Whenever the shown page changes, its controller
// becomes the current one.
#pragma once

#include "document/XProjectListener.h"
#include "widgets/XFolderTabListener.h"

#include <wx/window.h>

#include <unordered_map>

class wxBoxSizer;
class wxContextMenuEvent;
class wxMenu;
class wxToolBar;
class wxUpdateUIEvent;
class XFolderTabCtrl;
class XPage;
class XPageWindow;
class XProject;

class XFolderWindow : public wxWindow, public XProjectListener, public XFolderTabListener
{
public:
    enum
    {
        // The strip's scroll buttons: first, previous, next and last.
        idFirstPage = 1000,
        idPreviousPage = 1001,
        idNextPage = 1002,
        idLastPage = 1003,
        // The page tabs' context menu.
        idAddPage = 86,
        idDeletePage = 87,
        idRenamePage = 88,
        idReorderPages = 89,
    };

    XFolderWindow();
    XFolderWindow(wxWindow* parent, XProject* project, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = "panel");
    // Shows `project` (not null; not owned: it must outlive this window) with a tab for each page and the
    // project's shown page.
    bool Create(wxWindow* parent, XProject* project, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "panel");
    // Stops following the project; the page windows go with the window tree.
    ~XFolderWindow() override;

    XProject* GetProject() const { return project; }
    XFolderTabCtrl* GetTabCtrl() const { return tabCtrl; }
    wxToolBar* GetScrollButtons() const { return toolBar; }
    // The window of page `index`, null while that page was never shown.
    XPageWindow* GetPageWindow(int index) const;
    XPageWindow* GetShownPageWindow() const { return shownWindow; }

    // The shown page's controller becomes the edit context's current one.
    void MakeShownPageCurrent();

    // The page tabs' context menu for a document of `pageCount` pages: Add, Delete, Rename, Reorder, the second
    // and fourth enabled only with more than one page. The caller deletes it.
    static wxMenu* CreatePageMenu(int pageCount);
    // The first step of the context menu: the tab under the screen point becomes the shown one (one page switch
    // in the history when it changes). Returns the tab's index, or -1 when no tab is there.
    int SelectPageTabAt(const wxPoint& screen);
    // One command of the context menu on the shown page; other ids do nothing.
    void RunPageCommand(int id);

    // Following the project.
    void OnPageInserted(XProject& shown, int index) override;
    void OnPageRemoved(XProject& shown, int index, XPage* page) override;
    void OnPagesReordered(XProject& shown) override;
    void OnPageRenamed(XProject& shown, int index) override;
    void OnPageGeometryChanged(XProject& shown, int index) override;
    void OnPageShown(XProject& shown, int index) override;

    // The user on the tabs: a switch and a rename, each one step in the project's history. A rename the project
    // refuses (a blank name, another page's) leaves the old name; one it takes reaches the tab as its news.
    void OnTabSwitched(XFolderTabCtrl* tabs, int before, int after) override;
    bool OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText) override;

private:
    void BuildStrip();
    // Every page's name as the tabs, the project's shown page selected.
    void ShowAllTabs();
    // Puts the window of page `index` in place of the shown one, making it first.
    void ShowPageWindow(int index);
    void ReorderPages();

    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnScrollButton(wxCommandEvent& event);
    void OnUpdateScrollButton(wxUpdateUIEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    // The notebook focuses the folder window when its tab is selected; the keyboard belongs to the shown page's
    // canvas, where the keys scroll and edit the page.
    void OnSetFocus(wxFocusEvent& event);

    XProject* project = nullptr;        // not owned; the main frame owns it and destroys this window first
    XFolderTabCtrl* tabCtrl = nullptr;  // child window in the strip, owned by the window tree
    wxToolBar* toolBar = nullptr;       // child window in the strip, owned by the window tree
    wxBoxSizer* sizer = nullptr;        // owned by this window once set as its sizer
    XPageWindow* shownWindow = nullptr;  // one of `views`, or null
    std::unordered_map<const XPage*, XPageWindow*> views;  // child windows, owned by the window tree

    wxDECLARE_DYNAMIC_CLASS(XFolderWindow);
    wxDECLARE_EVENT_TABLE();
};
