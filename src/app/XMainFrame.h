// The main window: documents notebook in the centre, toolbars, shape pane and status bar,
// laid out by the docking manager. It owns the open documents (one project per notebook tab),
// creates their pages, answers the menu and toolbar commands with their enable rules, runs the
// page commands of the page tabs' context menu and shows the editing code's status texts.
#pragma once

#include "app/XCommandIds.h"
#include "app/XCommandRules.h"
#include "app/XDocumentFiles.h"
#include "editing/XStatusHandler.h"

#include <wx/aui/aui.h>
#include <wx/frame.h>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxMenu;
class wxUpdateUIEvent;
class XFolderWindow;
class XMainMenuBar;
class XMainToolBar;
class XPageWindow;
class XProject;
class XStyleToolBar;

class XMainFrame : public wxFrame, public XStatusHandler
{
public:
    // Command ids of the page commands (the page tabs' context menu).
    enum
    {
        idAddPage = XCommandIds::idAddPage,
        idDeletePage = XCommandIds::idDeletePage,
        idRenamePage = XCommandIds::idRenamePage,
        idReorderPages = XCommandIds::idReorderPages,
    };

    // Where a new page's paper starts on the canvas, before snapping to the grid.
    static constexpr double pageOriginX = 200.0;
    static constexpr double pageOriginY = 150.0;

    XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "MainFrame");
    // Deletes the project of every open document before the windows go.
    ~XMainFrame() override;

    void ShowStatus(const XString& text) override;

    wxAuiNotebook* GetNotebook() const { return notebook; }
    XMainMenuBar* GetMainMenuBar() const { return mainMenuBar; }
    XMainToolBar* GetMainToolBar() const { return mainToolBar; }
    XStyleToolBar* GetStyleToolBar() const { return styleToolBar; }
    // The file commands and the questions asked before documents close.
    XDocumentFiles& GetDocumentFiles() { return documentFiles; }
    // The folder window of the selected notebook tab, or null when no document is open.
    XFolderWindow* GetCurrentDocument() const;

    // A millimetre size in whole screen pixels, from the display's resolution (96 dots per inch when the
    // display reports none). Sizes that are not finite or not positive give 0.
    static wxSize MmToPixels(double widthMm, double heightMm);

    // A new document: a new project with one page in a new notebook tab, not modified. The frame owns the
    // project; returns its folder window.
    XFolderWindow* NewDocument();
    // One new page for `project` as the last tab of `folder`, sized from the project's page setup and named
    // "page.new.name" with the next number. Without a folder window one is made for a new document and added
    // to the notebook as the selected tab, captioned with the project's name.
    XPageWindow* CreatePageWindow(XProject* project, XFolderWindow* folder);

    // The page commands on a document; each records one undoable step in the document's history.
    void AddPage(XFolderWindow* folder);
    // Nothing while the document has one page only.
    void DeletePage(XFolderWindow* folder);
    // Starts renaming the shown page's tab in place.
    void RenamePage(XFolderWindow* folder);
    // The reorder dialog; a new order chosen with OK is applied as one step.
    void ReorderPages(XFolderWindow* folder);

    // The first step of the page tabs' context menu: the tab of `folder` under the screen point becomes the
    // shown one, a change being recorded as one page switch in the document's history. Returns the tab's
    // index, or -1 when no tab is there.
    int SelectPageTabAt(XFolderWindow* folder, const wxPoint& screen);

    // The page tabs' context menu for `folder`: Add, Delete, Rename, Reorder, the second and fourth enabled
    // only while the document has more than one page. The caller deletes it.
    static wxMenu* CreatePageMenu(const XFolderWindow* folder);

private:
    void CreateToolBars();
    void CreateNotebook();
    // Binds the menu and toolbar commands and their update-UI rules.
    void BindCommands();

    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnSaveAll(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnSnap(wxCommandEvent& event);
    void OnRenderer(wxCommandEvent& event);
    void OnDrawingTool(wxCommandEvent& event);
    // The one answer of every command whose feature is not there yet.
    void OnUnfinishedCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // What the enable and check rules look at; the clipboard is asked only for `id` Paste.
    XCommandRules::State CollectCommandState(int id);

    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    // The window manager's close box: asks about modified documents and stays open when told to or when a
    // document the user wants saved was not saved.
    void OnClose(wxCloseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnPageCommand(wxCommandEvent& event);
    void RunPageCommand(int id, XFolderWindow* folder);
    // Deletes the project shown in `folder` and clears it there.
    static void DeleteProject(XFolderWindow* folder);

    wxAuiManager auiManager;
    wxAuiNotebook* notebook = nullptr;  // owned by the window tree
    XMainMenuBar* mainMenuBar = nullptr;    // owned by the frame once set as its menu bar
    XMainToolBar* mainToolBar = nullptr;    // owned by the window tree
    XStyleToolBar* styleToolBar = nullptr;  // owned by the window tree
    XDocumentFiles documentFiles{*this};
};
