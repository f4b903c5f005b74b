/*
 * Runs the main window: it builds the bars, the shape pane and the document notebook, and turns
 * menu and toolbar events into calls on documents, printing, zoom and the canvas controller. A
 * notebook page shows one project; the frame owns the projects and deletes each after its view.
 * Style and edit commands work on the selection of the current controller, found through the
 * shared editing context, which also holds the defaults used when nothing is selected. State flows
 * back in two ways: history changes refresh captions, title and the commands tied to the history,
 * while idle updates serve the other rules.
 */
#include "app/XMainFrame.h"

#include "app/XActionTable.h"
#include "app/XAppIcon.h"
#include "app/XLineStyleItems.h"
#include "app/XMainMenuBar.h"
#include "app/XMainToolBar.h"
#include "app/XShapeLibraryFinder.h"
#include "app/XStyleChange.h"
#include "app/XStyleToolBar.h"
#include "app/XToolChoice.h"
#include "app/XToolImages.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XClipboard.h"
#include "editing/XDefaultTool.h"
#include "editing/XEditActions.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "text/XTextTable.h"
#include "widgets/XBitmapMenu.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XColourPicker.h"
#include "widgets/XFigListCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XOutBar.h"
#include "widgets/XTextEditor.h"

#include <wx/aboutdlg.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/gdicmn.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstdio>

namespace
{
// In millimetres; the constructor turns it into pixels after it has set the screen's resolution.
constexpr double gridStepMm = 5.0;

// Docking panes of the toolbars.
constexpr int toolPaneMinWidth = 400;
// Serves as the smallest docked height and as the floating height.
constexpr int toolPaneHeight = 22;
constexpr int mainToolPaneFloatingWidth = 650;
constexpr int styleToolPaneFloatingWidth = 800;

// The smallest frame that still holds the whole menu bar and a status bar of positive width.
const wxSize minimumSize(400, 300);

// The height the status bar's texts take in its font: Latin letters with accents and descenders, and the
// interface's own glyphs.
int StatusTextHeight(const wxWindow& bar)
{
    // The samples are joined into one string, so a single measurement gives a height that fits
    // them all; the width is not wanted, hence the null pointer.
    int height = 0;
    bar.GetTextExtent(wxString::FromUTF8("ÁgyŽ") + XTextTable::GuiWx("menu.file.title")
                          + wxString::FromUTF8(XTextTable::Core("sta.def.text")),
                      nullptr, &height);
    return height;
}

// Builds the settings shared by both toolbars. Rows count from the top, so the bar in row 1 lies
// under the one in row 0.
wxAuiPaneInfo ToolBarPane(const char* name, const char* captionKey, int row, int floatingWidth)
{
    // ToolbarPane() sets a whole group of options at once, so the calls that refine docking,
    // caption and gripper have to follow it.
    return wxAuiPaneInfo()
        .Name(name)
        .Caption(XTextTable::GuiWx(captionKey))
        .ToolbarPane()
        .Top()
        .Row(row)
        .CaptionVisible(false)
        .LeftDockable(false)
        .RightDockable(false)
        .Gripper(true)
        .PaneBorder(true)
        .MinSize(toolPaneMinWidth, toolPaneHeight)
        .FloatingSize(floatingWidth, toolPaneHeight);
}

// Whether the clipboard holds anything a paste could take: text, a picture, HTML or figures.
bool ClipboardOffersData()
{
    // The locker closes the clipboard again on whichever return is taken.
    wxClipboardLocker open;
    // A clipboard that cannot be opened, for instance while another program holds it, counts as
    // empty.
    if (!open) {
        return false;
    }
    // The formats are asked for one by one and the first match ends the search.
    for (const wxDataFormat& format : {wxDataFormat(wxDF_UNICODETEXT), wxDataFormat(wxDF_TEXT),
                                       wxDataFormat(wxDF_BITMAP), wxDataFormat(wxDF_HTML),
                                       wxDataFormat(XClipboard::formatName)}) {
        if (wxTheClipboard->IsSupported(format)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The order of the steps matters: the pane manager needs its window before panes are added, and
// the controls must exist before the handlers and ShowDocumentState use them.
XMainFrame::XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
#ifdef __WXGTK__
    // The toolkit's deferred first show maps the frame at a transient 2 × 1 pixels while it waits for the window
    // manager's frame extents: the menu bar is then allocated less than it needs (a Gtk-CRITICAL at every start)
    // and the window manager keeps that size as the frame's normal one, so un-maximising left a 244 × 28 frame.
    // Shown at once, the frame is mapped at its own size from the start.
    m_deferShow = false;
#endif
    // Below this the menu bar and the status bar get less room than they need, and the status bar's fields
    // negative widths.
    SetMinSize(FromDIP(minimumSize));
    // From here on panes can be added; they are only recorded until Update is called below.
    auiManager.SetManagedWindow(this);
    SetIcons(XAppIcon::Get());
    // SetMenuBar hands the bar over to the frame, which deletes it; the pointer is kept to enable
    // and tick its items.
    mainMenuBar = new XMainMenuBar;
    SetMenuBar(mainMenuBar);
    CreateToolBars();

    auto* statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_DEFAULT_STYLE | wxFULL_REPAINT_ON_RESIZE, "status_line");
    // The bar is as tall as the default font's lines, but the interface's Chinese glyphs are taller: a text drawn
    // beyond its field was only partly wiped when the next text replaced it. Set before the frame takes the bar,
    // which fixes its height then.
    statusBar->SetMinHeight(StatusTextHeight(*statusBar) + 2);
    SetStatusBar(statusBar);
    ShowStatus(XString(XTextTable::Core("sta.def.text")));

    CreateShapePane();
    CreateNotebook();
    // One call lays out the toolbars, the shape pane and the notebook together, including the
    // hiding of an empty shape pane.
    auiManager.Update();

    // Status texts of the editing code now arrive in ShowStatus; the destructor takes this
    // registration back.
    XEditContext::Get().SetStatusSink(this);
    // Set before the grid step is converted from millimetres, so that the step fits this screen:
    // at 96 dots per inch, 5 mm is about 19 pixels.
    XPage::SetDotsPerInch(wxGetDisplayPPI());
    XEditContext::Get().SetGridSize(XPage::MmToPixels(gridStepMm, gridStepMm).x);

    Bind(wxEVT_CLOSE_WINDOW, &XMainFrame::OnClose, this);
    Bind(XEVT_SELECTION_CHANGED, &XMainFrame::OnSelectionChanged, this);
    BindCommands();
    zoom.Attach();
    // No document is open yet, so this sets the bare program name as title and gives the
    // history-driven commands their first state.
    ShowDocumentState();
}

// Takes things apart in the order of their dependencies: status sink, pane manager, views, then
// the projects the views show. Unsaved changes are not asked about here; that belongs to OnClose
// and OnExit, before they call Destroy.
XMainFrame::~XMainFrame()
{
    // The editing code must not report to a frame that is going away.
    if (XEditContext::Get().GetStatusSink() == this) {
        // Cleared only if it is still this frame, so a sink registered by someone else stays in
        // place.
        XEditContext::Get().SetStatusSink(nullptr);
    }
    // The manager hooks into the frame's event handling and must let go before the frame is
    // destroyed.
    auiManager.UnInit();
    // The views go first: each follows its document until it is destroyed.
    notebook->Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &XMainFrame::OnNotebookPageChanged, this);
    // The page-changed handler is unbound first because removing pages can move the selection, and
    // the handler would then refresh the title and style controls of a frame being torn down.
    notebook->DeleteAllPages();
    // With the views gone the projects can follow. Previews that draw a project are closed before
    // it, and the frame stops listening while the history still exists.
    for (XProject* project : documents) {
        printing.ClosePreviewsOf(project);
        project->GetHistory().RemoveListener(this);
        delete project;
    }
}

// Tabs can be split off and dragged to other places, so a page index is no lasting name for a
// document: the other methods keep the folder window and look its index up when they need it.
void XMainFrame::CreateNotebook()
{
    const long style = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE
                       | wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS
                       | wxAUI_NB_WINDOWLIST_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB
                       | wxAUI_NB_CLOSE_ON_ALL_TABS | wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER;
    notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    // The centre pane takes whatever room the toolbars and the shape pane leave.
    auiManager.AddPane(notebook, wxAuiPaneInfo().Name("NoteBook").CenterPane().PaneBorder(false));
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &XMainFrame::OnNotebookPageChanged, this);
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &XMainFrame::OnNotebookPageClose, this);
}

// Fills the left pane with one list for each shape library that loads. A library that fails is
// reported on the error stream and left out, so the others and the program's start are not held up
// by it.
void XMainFrame::CreateShapePane()
{
    shapeBar = new XOutBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    const wxSize paneSize(225, 225);
    auiManager.AddPane(shapeBar, wxAuiPaneInfo()
                                     .Name("ShapesPane")
                                     .Caption(XTextTable::GuiWx("shapes.list.title"))
                                     .Left()
                                     .BestSize(paneSize)
                                     .MinSize(paneSize));
    for (const wxString& file : XShapeLibraryFinder::FindFiles(XShapeLibraryFinder::Folders())) {
        auto* list = new XFigListCtrl(shapeBar, nullptr);
        XString title;
        XString error;
        if (list->Load(XString::FromWx(file), title, error)) {
            shapeBar->AddBar(title, list);
        } else {
            std::fprintf(stderr, "%s\n", error.CStr());
            // The list is already a child of the bar, so without this it would live on as a window
            // that belongs to no entry.
            list->Destroy();
        }
    }
    if (shapeBar->GetBarCount() == 0) {
        // With no library loaded the pane would be an empty strip; the constructor's later Update
        // puts the hiding into effect.
        auiManager.GetPane(shapeBar).Hide();
    } else {
        // The libraries come in the order of their names, the basic shapes first: that one is open.
        shapeBar->SelectBar(0);
    }
}

// Serves the constructor directly and the editing code through the status sink; the text goes to
// the first field.
void XMainFrame::ShowStatus(const XString& text)
{
    SetStatusText(text.ToWx(), 0);
}

// Returns null when no tab is selected (the notebook then reports -1) and also when the page is
// not a folder window, so callers test the result.
XFolderWindow* XMainFrame::GetCurrentDocument() const
{
    const int selected = notebook->GetSelection();
    return selected >= 0 ? dynamic_cast<XFolderWindow*>(notebook->GetPage(selected)) : nullptr;
}

// AddDocument takes over the new project, shows it and selects its tab.
XFolderWindow* XMainFrame::NewDocument()
{
    return AddDocument(XProject::NewDocument());
}

// Takes ownership of the project: CloseDocument or the destructor deletes it. Listening to its
// history is what keeps its caption and the commands up to date after later edits.
XFolderWindow* XMainFrame::AddDocument(XProject* project)
{
    documents.push_back(project);
    project->GetHistory().AddListener(this);
    auto* folder = new XFolderWindow(notebook, project, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN,
                                     "panel");
    // The last argument selects the new tab, so GetCurrentDocument gives this folder in the
    // refresh below.
    notebook->AddPage(folder, project->GetName().ToWx(), true);
    folder->MakeShownPageCurrent();
    ShowDocumentState();
    return folder;
}

// Returns false, with the document still open, when the folder is not a page of the notebook or
// the user declines. After true, both the folder and its project are deleted and pointers to them
// must not be used.
bool XMainFrame::CloseDocument(XFolderWindow* folder)
{
    const int index = notebook->GetPageIndex(folder);
    // What was typed counts when the user is asked about unsaved changes.
    EndTextEdit();
    // The index is tested first, so no question is asked about a folder that is not in the
    // notebook.
    if (index == wxNOT_FOUND || !documentFiles.ConfirmCloseDocument(folder)) {
        return false;
    }
    // Fetched now because DeletePage destroys the folder that leads to it.
    XProject* project = folder->GetProject();
    printing.ClosePreviewsOf(project);
    // The view goes before the project, as in the destructor, because it follows the document
    // until it is destroyed.
    notebook->DeletePage(size_t(index));
    project->GetHistory().RemoveListener(this);
    // The pointer must leave the list before the project is deleted, or the destructor would
    // delete it a second time.
    documents.erase(std::remove(documents.begin(), documents.end(), project), documents.end());
    delete project;
    // If another tab is shown now, its page becomes the current one; after the last tab there is
    // nothing to do.
    if (XFolderWindow* shown = GetCurrentDocument()) {
        shown->MakeShownPageCurrent();
    }
    ShowDocumentState();
    return true;
}

// Gives the folders in page order, which can differ from the order of opening once tabs have been
// dragged. ShowDocumentState uses positions in this list as page indexes, which holds as long as
// every page is a folder window.
std::vector<XFolderWindow*> XMainFrame::GetDocuments() const
{
    std::vector<XFolderWindow*> folders;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        if (auto* folder = dynamic_cast<XFolderWindow*>(notebook->GetPage(i))) {
            folders.push_back(folder);
        }
    }
    return folders;
}

void XMainFrame::SelectDocument(XFolderWindow* folder)
{
    const int index = notebook->GetPageIndex(folder);
    // A folder that is not a page is ignored, and one already selected is left alone, so no
    // needless page change is started.
    if (index != wxNOT_FOUND && index != notebook->GetSelection()) {
        notebook->SetSelection(size_t(index));
    }
}

// The kind of change and the history it came from make no difference: the whole state is worked
// out afresh.
void XMainFrame::OnHistoryChanged(XCmdManager& history, Change change)
{
    ShowDocumentState();
}

// Derives captions, title and command states from the projects instead of tracking what changed,
// so it may be called after any change once the bars and the notebook exist. Texts are compared
// before they are set, to avoid redrawing on every edit. A modified project named Plan gets the
// tab "Plan*", and when it is shown the title starts with "Plan* — ".
void XMainFrame::ShowDocumentState()
{
    bool anyModified = false;
    const std::vector<XFolderWindow*> folders = GetDocuments();
    for (size_t i = 0; i < folders.size(); ++i) {
        const XProject* project = folders[i]->GetProject();
        // Collected over all open documents, whereas the modified flag further down belongs to the
        // shown one.
        anyModified = anyModified || project->IsModified();
        const wxString caption = project->GetName().ToWx() + (project->IsModified() ? "*" : "");
        if (notebook->GetPageText(i) != caption) {
            notebook->SetPageText(i, caption);
        }
    }

    const XFolderWindow* shown = GetCurrentDocument();
    // The title takes the tab's text, star included, so the captions must have been brought up to
    // date by the loop above.
    const wxString title = shown != nullptr ? notebook->GetPageText(size_t(notebook->GetSelection()))
                                                  + wxString::FromUTF8(" — ") + programName
                                            : wxString(programName);
    if (GetTitle() != title) {
        SetTitle(title);
    }

    // Only the fields that come from documents and histories are filled in; the rest keep their
    // initial values, so a rule about the selection or the clipboard cannot be decided here.
    XCommandRules::State state;
    state.documentOpen = shown != nullptr;
    state.anyModified = anyModified;
    if (shown != nullptr) {
        const XCmdManager& history = shown->GetProject()->GetHistory();
        state.documentModified = history.IsModified();
        state.undoCount = history.GetUndoCount();
        state.redoCount = history.GetRedoCount();
    }
    for (const XAction& action : XActionTable::All()) {
        if (action.update == XAction::Update::onHistoryChange) {
            // A fresh result for each action, so nothing carries over from the one before.
            XCommandRules::Result result;
            XCommandRules::Evaluate(action.rule, state, result);
            EnableCommand(action.id, result.enable);
        }
    }
}

// Menu item and tool are compared separately, since one can already be right while the other is
// not.
void XMainFrame::EnableCommand(int id, bool enable)
{
    if (mainMenuBar->IsEnabled(id) != enable) {
        mainMenuBar->Enable(id, enable);
    }
    if (mainToolBar->GetToolEnabled(id) != enable) {
        mainToolBar->EnableTool(id, enable);
        // The toolbar does not repaint by itself when a tool's state changes.
        mainToolBar->Refresh(false);
    }
}

void XMainFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        // Comes first because the style controls below read the selection of the current
        // controller, which should be that of the newly shown page.
        folder->MakeShownPageCurrent();
    }
    ShowDocumentState();
    SyncStyleControls();
    // Lets further handlers of the page change run as well.
    event.Skip();
}

void XMainFrame::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    // The notebook would delete the tab itself; the document must be asked about and deleted with it.
    event.Veto();
    if (auto* folder = dynamic_cast<XFolderWindow*>(notebook->GetPage(size_t(event.GetSelection())))) {
        // Put off until the notebook has finished with its own event, since the page would
        // otherwise be deleted under it. CloseDocument begins by looking the folder up as a page,
        // so a tab that has gone by then is just not found.
        CallAfter([this, folder]() { CloseDocument(folder); });
    }
}

// A close that cannot be vetoed, such as a forced one, goes ahead without a question.
void XMainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !documentFiles.ConfirmClose()) {
        event.Veto();
        return;
    }
    // Destruction of a top-level window is delayed until pending events are done, so this handler
    // can still return normally.
    Destroy();
}

void XMainFrame::CreateToolBars()
{
    mainToolBar = new XMainToolBar(this);
    auiManager.AddPane(mainToolBar,
                       ToolBarPane("MainToolbarPane", "common.tool.caption", 0, mainToolPaneFloatingWidth));
    styleToolBar = new XStyleToolBar(this);
    auiManager.AddPane(styleToolBar,
                       ToolBarPane("StyleToolPane", "style.tool.caption", 1, styleToolPaneFloatingWidth));
    // There is no selection yet, so the bar starts with the font that new texts would get.
    styleToolBar->ShowFont(XEditContext::Get().GetDefaultFont());
    CreateStylePopups();
}

// Connects the commands from the action table, so an added row with a handler needs no code here.
// A row without a handler can still have a rule that enables or disables it.
void XMainFrame::BindCommands()
{
    for (const XAction& action : XActionTable::All()) {
        if (action.handler != nullptr) {
            switch (action.kind) {
            case XAction::Kind::comboBox:
                Bind(wxEVT_COMBOBOX, action.handler, this, action.id);
                break;
            case XAction::Kind::dropDown:
                // The arrow sends its own event, the rest of the tool a plain command.
                Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, action.handler, this, action.id);
                Bind(wxEVT_MENU, action.handler, this, action.id);
                break;
            default:
                // Menu items and toolbar tools send the same event type, so one binding serves
                // both places of a command.
                Bind(wxEVT_MENU, action.handler, this, action.id);
                break;
            }
        }
        // The actions that follow the history are set by ShowDocumentState instead.
        if (action.rule != XCommandRules::Rule::none && action.update == XAction::Update::onIdle) {
            // Asked for again and again while the program is idle, so OnUpdateCommand has to stay
            // cheap.
            Bind(wxEVT_UPDATE_UI, &XMainFrame::OnUpdateCommand, this, action.id);
        }
    }
}

void XMainFrame::OnNew(wxCommandEvent& event)
{
    documentFiles.NewDocument();
}

void XMainFrame::OnOpen(wxCommandEvent& event)
{
    documentFiles.OpenDocument();
}

// CloseDocument ends a running text edit itself, so it is not done here.
void XMainFrame::OnCloseDocument(wxCommandEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        CloseDocument(folder);
    }
}

void XMainFrame::OnSave(wxCommandEvent& event)
{
    // A figure being edited hides its text, and that flag is written: the typed text is saved, shown.
    EndTextEdit();
    XFolderWindow* folder = GetCurrentDocument();
    if (folder != nullptr) {
        documentFiles.SaveDocument(folder);
    }
}

void XMainFrame::OnSaveAs(wxCommandEvent& event)
{
    EndTextEdit();
    XFolderWindow* folder = GetCurrentDocument();
    if (folder != nullptr) {
        documentFiles.SaveDocumentAs(folder);
    }
}

// Ending the edit can add a step to a document, so it comes before the modified documents are
// gathered.
void XMainFrame::OnSaveAll(wxCommandEvent& event)
{
    EndTextEdit();
    documentFiles.SaveAllModified();
}

void XMainFrame::OnExport(wxCommandEvent& event)
{
    EndTextEdit();
    // With no document open this passes null on; there is no test here as there is in the save
    // handlers.
    documentFiles.ExportCurrentPage(GetCurrentDocument());
}

// Page setup, preview and print work on the project rather than on its view, and do nothing
// without a document. Previews are closed again when their project is.
void XMainFrame::OnPageSetup(wxCommandEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        printing.PageSetup(*folder->GetProject());
    }
}

void XMainFrame::OnPrintPreview(wxCommandEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        printing.Preview(*folder->GetProject());
    }
}

void XMainFrame::OnPrint(wxCommandEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        printing.Print(*folder->GetProject());
    }
}

void XMainFrame::OnAbout(wxCommandEvent& event)
{
    wxAboutDialogInfo info;
    // A text for which no translation is loaded comes back unchanged, so the table's own wording
    // is then shown.
    info.SetName(wxGetTranslation(XTextTable::GuiWx("about.name")));
    info.SetVersion(wxGetTranslation(XTextTable::GuiWx("about.version")));
    info.SetDescription(wxGetTranslation(XTextTable::GuiWx("about.description")));
    info.SetCopyright(XTextTable::GuiWx("about.copyright"));
    info.SetWebSite(XTextTable::GuiWx("about.website"));
    // If the bundle has no icon of exactly this size, a larger one is preferred to a smaller one.
    info.SetIcon(XAppIcon::Get().GetIcon(wxSize(48, 48), wxIconBundle::FALLBACK_NEAREST_LARGER));
    // The toolkit's box closes by itself without blocking on this platform; ours is modal and waits for OK.
    wxGenericAboutDialog box(info, nullptr);
    box.ShowModal();
}

// Asks and destroys directly instead of sending a close event, so OnClose does not put the same
// question again.
void XMainFrame::OnExit(wxCommandEvent& event)
{
    if (documentFiles.ConfirmClose()) {
        Destroy();
    }
}

void XMainFrame::OnUndo(wxCommandEvent& event)
{
    // The edit is one step of its own: undo takes back that step, not the one before it.
    EndTextEdit();
    if (XFolderWindow* folder = GetCurrentDocument()) {
        folder->GetProject()->GetHistory().Undo();
    }
}

// Returns the controller's answer, or false when there is no current controller. The handlers here
// call it without checking whether an edit is running, and ignore the result.
bool XMainFrame::EndTextEdit()
{
    XCanvasController* controller = XEditContext::Get().GetCurrentController();
    return controller != nullptr && controller->EndTextEdit();
}

void XMainFrame::OnRedo(wxCommandEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        folder->GetProject()->GetHistory().Redo();
    }
}

void XMainFrame::OnSnap(wxCommandEvent& event)
{
    XEditContext& context = XEditContext::Get();
    context.SetSnapToGrid(!context.IsSnapToGrid());
    // The tick is read back from the context rather than from the event, so the two agree wherever
    // the command came from.
    mainMenuBar->Check(XCommandIds::idSnap, context.IsSnapToGrid());
}

// Any command other than the Cairo one bound to this handler selects the plain renderer.
void XMainFrame::OnRenderer(wxCommandEvent& event)
{
    const bool cairo = event.GetId() == XCommandIds::idRenderCairo;
    XEditContext::Get().SetRenderMode(cairo ? XEditContext::RenderCairo : XEditContext::RenderPlain);
    mainMenuBar->Check(event.GetId(), true);
    if (XCanvasController* controller = XEditContext::Get().GetCurrentController()) {
        // Repaints the current canvas so that the new renderer shows at once.
        controller->Refresh();
    }
}

// Looks the command up in the table of tool choices and sets up the shared tool; an unknown id
// changes nothing. The tool belongs to the context, not to a document, so a choice made with no
// document open is kept for the next one.
void XMainFrame::OnDrawingTool(wxCommandEvent& event)
{
    const XToolChoice* choice = XToolChoice::Find(event.GetId());
    if (choice == nullptr) {
        return;
    }
    XEditContext& context = XEditContext::Get();
    context.SetHandleMode(choice->handleMode);
    XDefaultTool* tool = context.GetDefaultTool();
    tool->SetMode(uint8_t(choice->createMode));
    if (choice->createMode == XToolChoice::createFigures) {
        // Set only for choices that draw figures; the others leave the last figure type as it was.
        tool->GetDrawTool().SetFigType(choice->figType);
    }
    // A click has ticked the button already; a command sent from elsewhere has not.
    if (!mainToolBar->GetToolToggled(choice->commandId)) {
        mainToolBar->ToggleTool(choice->commandId, true);
        mainToolBar->Refresh();
    }
    if (XCanvasController* controller = context.GetCurrentController()) {
        // The modes are set before this, so the reset and the repaint already work with the new
        // tool.
        controller->ResetTool();
        controller->Refresh();
        // The status line says what a drag will draw rather than just "ready".
        if (choice->createMode == XToolChoice::createFigures) {
            context.ShowStatus(tool->GetStatusText());
        }
    }
}

void XMainFrame::OnEditCommand(wxCommandEvent& event)
{
    // Select All stays enabled without a document, and then has nothing to act on.
    XCanvasController* controller = XEditContext::Get().GetCurrentController();
    if (controller == nullptr) {
        return;
    }
    // While a text is edited, the clipboard commands, Select All and Delete act on the editor's text, as its keys
    // do; Group, Ungroup and the order commands end the edit first.
    auto* canvas = dynamic_cast<XCanvasWindow*>(controller->GetView());
    // A view that is not a canvas window has no text editor, and the command then goes to the
    // figures.
    XTextEditor* editor = canvas != nullptr ? canvas->GetTextEditor() : nullptr;
    // Both conditions are needed: having an editor does not by itself mean that a text is being
    // edited.
    if (editor != nullptr && controller->IsTextEditing()) {
        switch (event.GetId()) {
        case XCommandIds::idSelectAll: editor->SelectAll(); return;
        case XCommandIds::idCopy: editor->Copy(); return;
        case XCommandIds::idCut: editor->Cut(); return;
        case XCommandIds::idPaste: editor->Paste(); return;
        case XCommandIds::idDelete: editor->RemoveSelection(); return;
        // The break leaves only this inner switch, so the command goes on to the figures below
        // once the edit has ended.
        default: controller->EndTextEdit(); break;
        }
    }
    // Reached when the text editor has not taken the command: from here on it acts on the
    // controller's figures.
    switch (event.GetId()) {
    case XCommandIds::idSelectAll: XEditActions::SelectAll(*controller); break;
    case XCommandIds::idCopy: XEditActions::Copy(*controller); break;
    case XCommandIds::idCut: XEditActions::Cut(*controller); break;
    case XCommandIds::idPaste: XEditActions::Paste(*controller); break;
    case XCommandIds::idDelete: XEditActions::Delete(*controller); break;
    case XCommandIds::idGroup: XEditActions::Group(*controller); break;
    case XCommandIds::idUngroup: XEditActions::Ungroup(*controller); break;
    case XCommandIds::idBringToTop: XEditActions::Order(*controller, XCmdOrder::toFront); break;
    case XCommandIds::idSendToBottom: XEditActions::Order(*controller, XCmdOrder::toBack); break;
    case XCommandIds::idBringForward: XEditActions::Order(*controller, XCmdOrder::forward); break;
    case XCommandIds::idSendBackward: XEditActions::Order(*controller, XCmdOrder::backward); break;
    default: break;
    }
}

void XMainFrame::OnUnfinishedCommand(wxCommandEvent& event)
{
    // The text is passed as an argument rather than as the format, so a percent sign in it is
    // shown as written.
    wxLogMessage("%s", XTextTable::GuiWx("warn.notimplemented"));
}

// Answers the toolkit's idle question for one command. When the action is unknown or its rule
// gives no answer, the event is passed on and the command's state stays untouched.
void XMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const XAction* action = XActionTable::Find(event.GetId());
    XCommandRules::Result result;
    if (action == nullptr || !XCommandRules::Evaluate(action->rule, CollectCommandState(action->rule), result)) {
        event.Skip();
        return;
    }
    event.Enable(result.enable);
    // Rules that say nothing about a tick leave the one shown as it is.
    if (result.setsCheck) {
        event.Check(result.check);
    }
}

// Gathers what the idle rules need. The modified flags and the undo and redo counts are not filled
// in, so a rule that needs them must belong to an action updated on history changes.
XCommandRules::State XMainFrame::CollectCommandState(XCommandRules::Rule rule)
{
    XCommandRules::State state;
    state.documentOpen = notebook->GetPageCount() > 0;

    const XEditContext& context = XEditContext::Get();
    state.hasController = context.GetCurrentController() != nullptr;
    if (const XCanvasController* controller = context.GetCurrentController()) {
        const XSelection* selection = controller->GetSelection();
        state.selectionCount = selection->GetCount();
        const XFig* first = selection->GetFirstFig();
        // Looks at the first figure only, whatever the count, so a rule meant for exactly one
        // figure has to test selectionCount too.
        state.singleSelectionIsGroup = first != nullptr && first->IsKindOf(XGroupFig::ClassInfo());
    }
    // Asking the clipboard is a round trip to the display server: only for Paste, and only when it could matter.
    if (rule == XCommandRules::Rule::paste && state.documentOpen && state.hasController) {
        state.clipboardOffersData = ClipboardOffersData();
    }

    // The style fields describe the first selected figure or, without one, the defaults for new
    // figures.
    const XFig* source = StyleSource();
    const XFont& font = source != nullptr ? source->GetFont() : context.GetDefaultFont();
    state.sourceBold = font.IsBold();
    state.sourceItalic = font.IsItalic();
    state.sourceUnderline = font.IsUnderlined();
    state.sourceAlign = source != nullptr ? source->GetTextAlign() : context.GetDefaultTextAlign();
    // Shadow and lock have no default in the context: without a selected figure both read as
    // false.
    state.firstSelectedHasShadow = source != nullptr && source->HasShadow();
    state.firstSelectedIsLocked = source != nullptr && source->IsLocked();
    return state;
}

// Created once and reused each time a tool's arrow is pressed. The three line menus share one
// handler because the id of the chosen item is enough to tell what it changes.
void XMainFrame::CreateStylePopups()
{
    colourPicker = new XColourPicker(this);
    colourPicker->Bind(XEVT_COLOUR_PICKED, &XMainFrame::OnColourPicked, this);
    weightMenu = new XBitmapMenu(this);
    XLineStyleItems::FillWeightMenu(*weightMenu);
    patternMenu = new XBitmapMenu(this);
    XLineStyleItems::FillPatternMenu(*patternMenu);
    endsMenu = new XBitmapMenu(this);
    XLineStyleItems::FillEndsMenu(*endsMenu);
    for (XBitmapMenu* menu : {weightMenu, patternMenu, endsMenu}) {
        menu->Bind(XEVT_BITMAP_MENU_ITEM, &XMainFrame::OnLineItem, this);
    }
}

// Null for a tool that has no line menu; OpenLineMenu tests for it.
XBitmapMenu* XMainFrame::GetLineMenu(int toolId) const
{
    switch (toolId) {
    case XCommandIds::idLineWeight: return weightMenu;
    case XCommandIds::idLinePattern: return patternMenu;
    case XCommandIds::idLineEnds: return endsMenu;
    default: return nullptr;
    }
}

// The common route for style changes: first the selected figures, then the defaults, then the
// controls, which are read back from the result.
void XMainFrame::ModifyStyle(const XStyleChange& change)
{
    // The text being typed is a step of its own, before the style's.
    EndTextEdit();
    XEditContext& context = XEditContext::Get();
    if (XCanvasController* controller = context.GetCurrentController()) {
        XEditActions::ModifyProperty(*controller, change.GetKind(), change.GetValue());
    }
    // Done with or without a selection, so figures drawn later take the style chosen last.
    change.ApplyToDefaults(context);
    SyncStyleControls();
}

// The first selected figure stands for the whole selection in the style controls. Null means no
// controller or an empty selection, and the callers then use the context's defaults, where there
// are any.
XFig* XMainFrame::StyleSource() const
{
    const XCanvasController* controller = XEditContext::Get().GetCurrentController();
    return controller != nullptr ? controller->GetSelection()->GetFirstFig() : nullptr;
}

// Only the font boxes need to be set here; the states of bold, italic, underline, alignment,
// shadow and lock are gathered in CollectCommandState for the idle updates.
void XMainFrame::SyncStyleControls()
{
    const XFig* source = StyleSource();
    styleToolBar->ShowFont(source != nullptr ? source->GetFont() : XEditContext::Get().GetDefaultFont());
}

void XMainFrame::OnZoom(wxCommandEvent& event)
{
    zoom.OnCommand(event);
}

void XMainFrame::OnSelectionChanged(wxCommandEvent& event)
{
    SyncStyleControls();
    event.Skip();
}

void XMainFrame::OnFontFace(wxCommandEvent& event)
{
    ModifyStyle(XStyleChange::FontFace(XString::FromWx(event.GetString())));
}

void XMainFrame::OnFontSize(wxCommandEvent& event)
{
    // The event carries the position in the list, not the size; a result of zero or less means no
    // usable size and is ignored.
    const int points = styleToolBar->SizeOfEntry(event.GetSelection());
    if (points > 0) {
        ModifyStyle(XStyleChange::PointSize(points));
    }
}

void XMainFrame::OnFontStyleTool(wxCommandEvent& event)
{
    // The tool shows the source's state; a press asks for the other one, also when it came from elsewhere.
    const XFig* source = StyleSource();
    const XFont& font = source != nullptr ? source->GetFont() : XEditContext::Get().GetDefaultFont();
    switch (event.GetId()) {
    // The change carries a target state, not a toggle, so the first figure decides for a mixed
    // selection: if it is bold and the second is not, the request is Bold(false).
    case XCommandIds::idBold: ModifyStyle(XStyleChange::Bold(!font.IsBold())); break;
    case XCommandIds::idItalic: ModifyStyle(XStyleChange::Italic(!font.IsItalic())); break;
    case XCommandIds::idUnderline: ModifyStyle(XStyleChange::Underline(!font.IsUnderlined())); break;
    default: break;
    }
}

void XMainFrame::OnAlignTool(wxCommandEvent& event)
{
    const XFig* source = StyleSource();
    const int shown = source != nullptr ? source->GetTextAlign() : XEditContext::Get().GetDefaultTextAlign();
    // The pressed button and the alignment now in force are both handed over, and XStyleChange
    // works the new value out from them.
    ModifyStyle(XStyleChange::Align(event.GetId(), shown));
}

void XMainFrame::OnShadowOrLock(wxCommandEvent& event)
{
    const XFig* source = StyleSource();
    // These two have no default to fall back on, so without a selected figure there is nothing to
    // switch.
    if (source == nullptr) {
        return;
    }
    ModifyStyle(event.GetId() == XCommandIds::idShadow ? XStyleChange::Shadow(!source->HasShadow())
                                                       : XStyleChange::Lock(!source->IsLocked()));
}

namespace
{
// A press on a drop-down tool sends the drop-down event first, wherever it lands: true when it landed on the
// arrow. A press elsewhere on the tool must be let through to become the tool's own command.
bool IsArrowPress(wxCommandEvent& event)
{
    // This test must come before the cast below, which is valid only for toolbar events.
    if (event.GetEventType() != wxEVT_AUITOOLBAR_TOOL_DROPDOWN) {
        return false;
    }
    if (!static_cast<wxAuiToolBarEvent&>(event).IsDropDownClicked()) {
        // Skipping lets the toolbar carry on and send the plain command, which comes back to the
        // same handler and ends at the test above.
        event.Skip();
    }
    // Returned for both kinds of drop-down event. The callers tell them apart by GetSkipped: a
    // skipped event was a press beside the arrow, and nothing must be opened for it.
    return true;
}
} // namespace

// Called up to twice for one press: the drop-down event opens the picker if the arrow was hit, and
// otherwise the plain command that follows applies the tool's own colour.
void XMainFrame::OnColourTool(wxCommandEvent& event)
{
    // Copied because the event is gone by the time the deferred call runs.
    const int id = event.GetId();
    if (IsArrowPress(event)) {
        if (!event.GetSkipped()) {
            // The toolbar is still handling the press; a transient popup shown now would lose its grab.
            CallAfter([this, id] { OpenColourPicker(id); });
        }
        return;
    }
    ModifyStyle(XStyleChange::ColourTool(id, XEditContext::Get()));
}

void XMainFrame::OnLineTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (IsArrowPress(event)) {
        if (!event.GetSkipped()) {
            // Deferred for the same reason as the colour picker.
            CallAfter([this, id] { OpenLineMenu(id); });
        }
        return;
    }
    ModifyStyle(XStyleChange::LineTool(id, XEditContext::Get()));
}

// Gives the lower left corner of a tool in screen coordinates: a tool at (100, 2) and 20 high
// gives the toolbar point (100, 22), which is then converted. An empty rectangle means the tool
// has no place on the bar; the result is then false and the point is left unset.
bool XMainFrame::PointBelowTool(int toolId, wxPoint& at) const
{
    const wxRect rect = styleToolBar->GetToolRect(toolId);
    if (rect.IsEmpty()) {
        return false;
    }
    at = styleToolBar->ClientToScreen(wxPoint(rect.x, rect.y + rect.height));
    return true;
}

// Prepares the one picker shared by the three colour tools, so that it opens on the colour now in
// force, and shows it under the pressed tool.
void XMainFrame::OpenColourPicker(int toolId)
{
    wxPoint at;
    if (!PointBelowTool(toolId, at)) {
        return;
    }
    const XEditContext& context = XEditContext::Get();
    const XFig* source = StyleSource();
    XColour current;
    // Stays false for the text colour, which has no such state; a line without colour is known by
    // its pen style, an empty fill by its type.
    bool none = false;
    switch (toolId) {
    case XCommandIds::idLineColour: {
        colourPicker->SetTopRow(XTextTable::Gui("color.noline.label"), XTextTable::Gui("color.noline.tips"), false);
        const XPen& pen = source != nullptr ? source->GetPen() : context.GetDefaultPen();
        current = pen.GetColour();
        none = pen.GetStyle() == XPen::NoLine;
        break;
    }
    case XCommandIds::idFillColour: {
        colourPicker->SetTopRow(XTextTable::Gui("color.nofill.label"), XTextTable::Gui("color.nofill.tips"), false);
        const XFill& fill = source != nullptr ? source->GetFill() : context.GetDefaultFill();
        current = fill.GetColour();
        none = fill.GetType() == XFill::None;
        break;
    }
    default:
        colourPicker->SetTopRow(XTextTable::Gui("auto.color.label"), XTextTable::Gui("auto.color.tips"), true);
        current = source != nullptr ? source->GetTextColour() : context.GetDefaultTextColour();
        break;
    }
    colourPicker->SetColour(wxColour(current.GetRed(), current.GetGreen(), current.GetBlue()));
    if (none) {
        // Follows SetColour so that "none" has the last word even though the pen or fill still
        // carries a colour.
        colourPicker->SetNoColour();
    }
    // The picker's event does not say which tool it was opened for, so OnColourPicked reads it
    // from here.
    pickerTool = toolId;
    styleToolBar->ForgetPress();
    colourPicker->ShowAt(at);
}

void XMainFrame::OnColourPicked(wxCommandEvent& event)
{
    const bool none = colourPicker->GetSelection() == XColourPicker::itemTop;
    const wxColour picked = colourPicker->GetColour();
    // The colour goes along even when the top row was chosen; the flag tells XStyleChange which of
    // the two counts.
    ModifyStyle(XStyleChange::Colour(pickerTool, none, XColour(picked.Red(), picked.Green(), picked.Blue())));
    // The automatic text colour is black; only line and fill can be none.
    const bool showsNone = none && pickerTool != XCommandIds::idTextColour;
    // For the text tool the top row gives none = true but showsNone = false, so its picture gets
    // black; for line and fill showsNone is true and a null colour is passed instead.
    const wxColour shown = none ? *wxBLACK : picked;
    styleToolBar->SetToolBitmap(pickerTool, XToolImages::GetColourTool(pickerTool, showsNone ? nullptr : &shown));
    // As with enabling, the new picture appears only after a repaint.
    styleToolBar->Refresh(false);
}

void XMainFrame::OpenLineMenu(int toolId)
{
    XBitmapMenu* menu = GetLineMenu(toolId);
    wxPoint at;
    // The menu is tested first, so the position is worked out only for a tool that has one.
    if (menu == nullptr || !PointBelowTool(toolId, at)) {
        return;
    }
    const XEditContext& context = XEditContext::Get();
    const XFig* source = StyleSource();
    const XPen& pen = source != nullptr ? source->GetPen() : context.GetDefaultPen();
    if (toolId == XCommandIds::idLineWeight) {
        // The item is found from style and width together, since the width alone does not tell
        // that a pen draws no line.
        menu->SetSelection(XLineStyleItems::WeightItemOf(pen.GetStyle(), pen.GetWidth()));
    } else if (toolId == XCommandIds::idLinePattern) {
        menu->SetSelection(XLineStyleItems::PatternItemOf(pen.GetStyle()));
    } else {
        // Arrowheads are not part of the pen, so the selection is searched for its first
        // connector, which need not be the first figure. Without one the defaults stand.
        int start = context.GetDefaultStartArrow();
        int end = context.GetDefaultEndArrow();
        if (const XCanvasController* controller = context.GetCurrentController()) {
            for (XFig* fig : controller->GetSelection()->GetFigs()) {
                if (fig->IsKindOf(XEdgeFig::ClassInfo())) {
                    // The cast is valid because the figure's kind has just been checked.
                    const auto* connector = static_cast<const XEdgeFig*>(fig);
                    // A missing arrowhead counts as kind 0: a connector with only an end arrow of
                    // kind 2 gives start 0 and end 2.
                    start = connector->GetStartArrow() != nullptr ? connector->GetStartArrow()->GetKind() : 0;
                    end = connector->GetEndArrow() != nullptr ? connector->GetEndArrow()->GetKind() : 0;
                    // The first connector decides; later ones may differ and are not looked at.
                    break;
                }
            }
        }
        menu->SetSelection(XLineStyleItems::EndsItemOf(start, end));
    }
    styleToolBar->ForgetPress();
    menu->ShowAt(at);
}

void XMainFrame::OnLineItem(wxCommandEvent& event)
{
    // Only a starting value: LineItem replaces it when it knows the item, and when it returns
    // false the change is not used.
    XStyleChange change(XCmdPropModify::lineStyle, XCmdPropModify::Value(), false);
    if (XStyleChange::LineItem(event.GetId(), change)) {
        ModifyStyle(change);
    } else {
        // The "more" items.
        OnUnfinishedCommand(event);
    }
}
