// One open document as a page of the main frame's notebook: its page windows stacked above a strip of four
// scroll buttons and the folder tabs. The document code adds, inserts, removes and selects its pages.
#pragma once

#include "core/XString.h"

#include <wx/window.h>

class wxBoxSizer;
class wxToolBar;
class wxUpdateUIEvent;
class XFolderTabCtrl;
class XFolderTabListener;
class XProject;

class XFolderWindow : public wxWindow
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

    // `page` must be a child of this window. Adds it as the last tab (or at `index`) and shows it; returns its
    // index. A page that already has a tab keeps it and its index comes back; a null page or one that is not a
    // child gives -1.
    int AddPage(const XString& name, wxWindow* page);
    int InsertPage(int index, const XString& name, wxWindow* page);
    // Takes the page's tab away without destroying the page (page commands keep it for undo); it is hidden.
    void RemovePage(wxWindow* page);
    int GetPageCount() const;
    int SetSelection(int index);
    int GetSelection() const;
    wxWindow* GetPage(int index) const;
    wxWindow* GetSelectedPage() const;

    // Null until the first page is added.
    XFolderTabCtrl* GetTabCtrl() const { return tabCtrl; }
    wxToolBar* GetScrollButtons() const { return toolBar; }

    // The document shown; the main frame owns it.
    void SetProject(XProject* shown) { project = shown; }
    XProject* GetProject() const { return project; }

    // Passed on to the tab strip, now or when it is made.
    void SetTabListener(XFolderTabListener* listener);

private:
    bool CanPlace(wxWindow* page) const;
    void PlacePage(wxWindow* page);
    void BuildStrip();

    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnScrollButton(wxCommandEvent& event);
    void OnUpdateScrollButton(wxUpdateUIEvent& event);

    XFolderTabCtrl* tabCtrl = nullptr;  // child window in the strip, owned by the window tree
    wxBoxSizer* sizer = nullptr;        // owned by this window once set as its sizer
    XProject* project = nullptr;        // not owned: the main frame deletes the document when its tab closes
    wxToolBar* toolBar = nullptr;       // child window in the strip, owned by the window tree
    XFolderTabListener* tabListener = nullptr;  // not owned; whoever sets it clears it before it dies

    wxDECLARE_DYNAMIC_CLASS(XFolderWindow);
    wxDECLARE_EVENT_TABLE();
};
