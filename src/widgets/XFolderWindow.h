// One open document as a page of the main frame's notebook: its page windows stacked above a strip of four
// scroll buttons and the folder tabs. The document code adds, inserts, removes and selects its pages through
// the page-host interface; the folder window records the user's page switches and renames in its project's
// history, and whenever the shown page changes, that page's controller becomes the current one.
#pragma once

#include "core/XArray.h"
#include "core/XString.h"
#include "document/XPageHost.h"
#include "widgets/XFolderTabListener.h"

#include <wx/window.h>

class wxBoxSizer;
class wxToolBar;
class wxUpdateUIEvent;
class XCanvasController;
class XFolderTabCtrl;
class XProject;
class XProjectMember;

class XFolderWindow : public wxWindow, public XPageHost, public XFolderTabListener
{
public:
    // Ids of the strip's scroll buttons: first, previous, next and last.
    enum
    {
        idFirstPage = 1000,
        idPreviousPage = 1001,
        idNextPage = 1002,
        idLastPage = 1003,
    };

    XFolderWindow();
    XFolderWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    // A project still set here is deleted before the pages go, because its commands hold pages of this window.
    ~XFolderWindow() override;

    // `page` must be a child of this window. Adds it as the last tab (or at `index`) and shows it; returns its
    // index. A page that already has a tab keeps it and its index comes back; a null page or one that is not a
    // child gives -1.
    int AddPage(const XString& name, wxWindow* page);
    int InsertPage(int index, const XString& name, wxWindow* page);
    // Takes the page's tab away without destroying the page (page commands keep it for undo); it is hidden.
    void RemovePage(wxWindow* page);
    int GetPageCount() const override;
    int SetSelection(int index);
    int GetSelection() const;
    wxWindow* GetPage(int index) const;
    wxWindow* GetSelectedPage() const;

    // Null until the first page is added.
    XFolderTabCtrl* GetTabCtrl() const { return tabCtrl; }
    wxToolBar* GetScrollButtons() const { return toolBar; }

    // The document shown; the main frame owns it and clears this when it deletes the project.
    void SetProject(XProject* shown) { project = shown; }
    XProject* GetProject() const { return project; }

    // Told of the user's switches and renames instead of the project's history; null puts the history back. The
    // folder window hears the strip first either way, since it shows the pages and names them.
    void SetTabListener(XFolderTabListener* listener);

    // The page host: pages are project members that are windows of this folder window.
    int IndexOfPage(const XProjectMember* page) const override;
    XProjectMember* GetPageAt(int index) const override;
    int GetShownPage() const override;
    int AddPageTab(XProjectMember* page, const XString& name) override;
    int InsertPageTab(int index, XProjectMember* page, const XString& name) override;
    void RemovePageTab(XProjectMember* page) override;
    void MovePageTab(int from, int to) override;
    int ShowPage(int index) override;
    void SetPageName(int index, const XString& name) override;
    void ReleasePage(XProjectMember* page) override;

    // A click selected tab `after`: its page is shown, and one page switch goes into the project's history, in no
    // other.
    void OnTabSwitched(XFolderTabCtrl* tabs, int before, int after) override;
    // The page takes the new name, and one rename goes into the project's history.
    void OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText) override;

    // The shown page's controller becomes the edit context's current one. Without a shown page, a controller of
    // this window stops being current.
    void MakeShownPageCurrent();

private:
    bool CanPlace(wxWindow* page) const;
    // The window of a member that is a child of this window, or null.
    wxWindow* WindowOf(const XProjectMember* page) const;
    XCanvasController* ControllerAt(int index) const;
    int IndexOf(const wxWindow* page) const;
    // Shows the page of the selected tab and hides `before`, the page shown until now.
    void ShowSelectedPage(wxWindow* before);
    void NamePage(int index, const XString& name);
    void PlacePage(wxWindow* page);
    void BuildStrip();

    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnScrollButton(wxCommandEvent& event);
    void OnUpdateScrollButton(wxUpdateUIEvent& event);

    XFolderTabCtrl* tabCtrl = nullptr;  // child window in the strip, owned by the window tree
    XArray<wxWindow*> pages;            // the page of each tab, in tab order; children owned by the window tree
    wxBoxSizer* sizer = nullptr;        // owned by this window once set as its sizer
    XProject* project = nullptr;        // owned by the main frame, which deletes it when the tab closes
    wxToolBar* toolBar = nullptr;       // child window in the strip, owned by the window tree
    XFolderTabListener* tabListener = this;  // this window, or one set from outside (not owned; cleared by its setter)

    wxDECLARE_DYNAMIC_CLASS(XFolderWindow);
    wxDECLARE_EVENT_TABLE();
};
