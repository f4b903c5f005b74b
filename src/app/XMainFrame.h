// The main window: documents notebook in the centre, toolbars, shape pane and status bar,
// laid out by the docking manager. It owns the open documents (one project per notebook tab, shown by
// a folder window), answers the menu and toolbar commands with their enable rules, follows each
// document's history (tab captions, title, Save and Undo state) and shows the editing code's status
// texts.
#pragma once

#include "app/XCommandIds.h"
#include "app/XCommandRules.h"
#include "app/XDocumentFiles.h"
#include "app/XPrintCommands.h"
#include "app/XZoomCommands.h"
#include "editing/XHistoryListener.h"
#include "editing/XStatusHandler.h"

#include <wx/aui/aui.h>
#include <wx/frame.h>

#include <vector>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxUpdateUIEvent;
class XBitmapMenu;
class XColourPicker;
class XFig;
class XFolderWindow;
class XMainMenuBar;
class XMainToolBar;
class XOutBar;
class XProject;
class XStyleChange;
class XStyleToolBar;

class XMainFrame : public wxFrame, public XStatusHandler, public XHistoryListener
{
public:
    // The program's name, the frame's title without a document.
    static constexpr const char* programName = "Quorel";

    XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "MainFrame");
    // Closes the views of every open document, then deletes the documents.
    ~XMainFrame() override;

    void ShowStatus(const XString& text) override;
    // A document's history changed: captions, title and the history's commands follow.
    void OnHistoryChanged(XCmdManager& history, Change change) override;

    wxAuiNotebook* GetNotebook() const { return notebook; }
    XMainMenuBar* GetMainMenuBar() const { return mainMenuBar; }
    XMainToolBar* GetMainToolBar() const { return mainToolBar; }
    XStyleToolBar* GetStyleToolBar() const { return styleToolBar; }
    // The shape library pane: one bar per library found at start-up.
    XOutBar* GetShapeBar() const { return shapeBar; }
    // The file commands and the questions asked before documents close.
    XDocumentFiles& GetDocumentFiles() { return documentFiles; }
    // Page setup, printing and the previews open.
    XPrintCommands& GetPrinting() { return printing; }
    // The folder window of the selected notebook tab, or null when no document is open.
    XFolderWindow* GetCurrentDocument() const;

    // A new document with one page in a new, selected tab, not modified; returns its folder window.
    XFolderWindow* NewDocument();
    // Shows `project` in a new, selected tab; the frame owns it from here. Returns its folder window.
    XFolderWindow* AddDocument(XProject* project);
    // Closes the tab of `folder` after asking about unsaved changes, and deletes its document. False, and the
    // tab stays, when the user cancels or a document the user wants saved was not saved.
    bool CloseDocument(XFolderWindow* folder);
    // Every open document in tab order.
    std::vector<XFolderWindow*> GetDocuments() const;
    // Selects the tab of `folder`, an open document.
    void SelectDocument(XFolderWindow* folder);

    // Ends the in-place text edit running on the current page, recording a changed text as one undo step in that
    // page's history; false when none was running. Call it before anything that changes the edited figure.
    bool EndTextEdit();
    // The one way every style choice of the toolbars and menus takes: the change on the current page's selected
    // figures as one undo step (nothing is recorded when no figure changes), then the defaults for new figures
    // when the change sets them; the style controls then show the result.
    void ModifyStyle(const XStyleChange& change);
    // The shared colour picker of the three colour tools and the popup of a line tool (idLineWeight,
    // idLinePattern, idLineEnds; null for other ids).
    XColourPicker* GetColourPicker() const { return colourPicker; }
    XBitmapMenu* GetLineMenu(int toolId) const;

    // Tab captions (the document's name, "*" while it is modified), the frame's title and the enable state of
    // Save, Save All, Undo and Redo, from the documents and their histories.
    void ShowDocumentState();

private:
    // The action table names the handlers below.
    friend class XActionTable;

    void CreateToolBars();
    void CreateNotebook();
    // The shape library pane, docked left, with a bar for every library XShapeLibraryFinder finds; hidden when
    // none loads. A library that cannot be read is reported on standard error and left out.
    void CreateShapePane();
    // Binds every action's handler and update-UI rule from the action table.
    void BindCommands();

    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    // File > Close: the current document goes through CloseDocument, as its tab's close button does.
    void OnCloseDocument(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnSaveAll(wxCommandEvent& event);
    // File > Export…: the current page of the current document, through the document files.
    void OnExport(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    // Page Setup, Print Preview and Print on the current document.
    void OnPageSetup(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    // The toolkit's About box, modal.
    void OnAbout(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnSnap(wxCommandEvent& event);
    void OnRenderer(wxCommandEvent& event);
    void OnDrawingTool(wxCommandEvent& event);
    // Select all, copy, cut, paste, delete, group and ungroup on the current page.
    void OnEditCommand(wxCommandEvent& event);
    // The one answer of every command whose feature is not there yet.
    void OnUnfinishedCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    // The style controls. Each turns its choice into an XStyleChange for ModifyStyle.
    void OnFontFace(wxCommandEvent& event);
    void OnFontSize(wxCommandEvent& event);
    // Bold, italic and underline: the opposite of what the style source has.
    void OnFontStyleTool(wxCommandEvent& event);
    void OnAlignTool(wxCommandEvent& event);
    // The arrow opens the colour picker; the rest of the tool applies the tool's current colour.
    void OnColourTool(wxCommandEvent& event);
    // The arrow opens the tool's popup; the rest of the tool applies the current default.
    void OnLineTool(wxCommandEvent& event);
    void OnShadowOrLock(wxCommandEvent& event);
    void OnColourPicked(wxCommandEvent& event);
    void OnLineItem(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    // The zoom box and the View menu's zoom commands.
    void OnZoom(wxCommandEvent& event);
    void CreateStylePopups();
    // Shown once the toolbar's press handler has returned, under the tool.
    void OpenColourPicker(int toolId);
    void OpenLineMenu(int toolId);
    // The screen point below the style tool `toolId`; false when the toolbar lacks the tool.
    bool PointBelowTool(int toolId, wxPoint& at) const;
    // The first selected figure of the current page, whose style the controls show; null without one.
    XFig* StyleSource() const;
    // The font boxes show the style source's font, or the default font.
    void SyncStyleControls();
    // What the enable and check rules look at; the clipboard is asked only for `rule` paste.
    XCommandRules::State CollectCommandState(XCommandRules::Rule rule);

    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    // The tab's close button: the tab goes through CloseDocument, once the notebook is done with the click.
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    // The window manager's close box: asks about modified documents and stays open when told to or when a
    // document the user wants saved was not saved.
    void OnClose(wxCloseEvent& event);
    // Sets a command's enable state on its menu item and its tool.
    void EnableCommand(int id, bool enable);

    wxAuiManager auiManager;
    wxAuiNotebook* notebook = nullptr;  // owned by the window tree
    XMainMenuBar* mainMenuBar = nullptr;    // owned by the frame once set as its menu bar
    XMainToolBar* mainToolBar = nullptr;    // owned by the window tree
    XStyleToolBar* styleToolBar = nullptr;  // owned by the window tree
    XOutBar* shapeBar = nullptr;            // owned by the window tree
    XColourPicker* colourPicker = nullptr;  // owned by the window tree
    XBitmapMenu* weightMenu = nullptr;      // owned by the window tree
    XBitmapMenu* patternMenu = nullptr;     // owned by the window tree
    XBitmapMenu* endsMenu = nullptr;        // owned by the window tree
    int pickerTool = XCommandIds::idTextColour;  // the colour tool that opened the picker
    std::vector<XProject*> documents;       // owned; each shown by one folder window of the notebook
    XDocumentFiles documentFiles{*this};
    XPrintCommands printing{*this};
    XZoomCommands zoom{*this};
};
