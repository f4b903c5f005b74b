#include "app/XMainFrame.h"

#include "app/XAppIcon.h"
#include "app/XMainMenuBar.h"
#include "app/XMainToolBar.h"
#include "app/XStyleToolBar.h"
#include "app/XToolChoice.h"
#include "core/XArray.h"
#include "document/XCmdPageAdd.h"
#include "document/XCmdPageDel.h"
#include "document/XCmdPageReorder.h"
#include "document/XCmdPageSwitch.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "text/XTextTable.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageReorderDlg.h"
#include "widgets/XPageWindow.h"

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <cmath>
#include <utility>

namespace
{
constexpr double mmPerInch = 25.4;
constexpr int fallbackDotsPerInch = 96;
constexpr double gridStepMm = 5.0;

// The page-name pattern from the text table, used only when it formats exactly one number: a text file could
// hold any pattern, and a stray conversion would read arguments that are not there.
const char* PageNamePattern()
{
    const char* pattern = XTextTable::Gui("page.new.name");
    int numbers = 0;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        if (p[1] == '%') {
            ++p;
        } else if (p[1] == 'd') {
            ++numbers;
            ++p;
        } else {
            return "%d";
        }
    }
    return numbers == 1 ? pattern : "%d";
}

// Docking panes of the toolbars.
constexpr int toolPaneMinWidth = 400;
constexpr int toolPaneHeight = 22;
constexpr int mainToolPaneFloatingWidth = 650;
constexpr int styleToolPaneFloatingWidth = 800;

// What every command whose feature is not there yet answers.
const char* const unfinishedText = "TODO: 还未实现，请稍候...";
// The clipboard format of copied figures.
const char* const figureClipboardFormat = "xvgf/xvgf";

wxAuiPaneInfo ToolBarPane(const char* name, const char* captionKey, int row, int floatingWidth)
{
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
    wxClipboardLocker open;
    if (!open) {
        return false;
    }
    for (const wxDataFormat& format : {wxDataFormat(wxDF_UNICODETEXT), wxDataFormat(wxDF_TEXT),
                                       wxDataFormat(wxDF_BITMAP), wxDataFormat(wxDF_HTML),
                                       wxDataFormat(figureClipboardFormat)}) {
        if (wxTheClipboard->IsSupported(format)) {
            return true;
        }
    }
    return false;
}

// The folder window a window belongs to, or null.
XFolderWindow* FolderOf(wxWindow* window)
{
    for (; window != nullptr; window = window->GetParent()) {
        if (auto* folder = dynamic_cast<XFolderWindow*>(window)) {
            return folder;
        }
    }
    return nullptr;
}
} // namespace

XMainFrame::XMainFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
    auiManager.SetManagedWindow(this);
    SetIcons(XAppIcon::Get());
    mainMenuBar = new XMainMenuBar;
    SetMenuBar(mainMenuBar);
    CreateToolBars();

    CreateStatusBar(1, wxSTB_DEFAULT_STYLE | wxFULL_REPAINT_ON_RESIZE, wxID_ANY, "status_line");
    ShowStatus(XString(XTextTable::Core("sta.def.text")));

    CreateNotebook();
    auiManager.Update();

    XEditContext::Get().SetStatusSink(this);
    XEditContext::Get().SetGridSize(MmToPixels(gridStepMm, gridStepMm).x);

    Bind(wxEVT_CLOSE_WINDOW, &XMainFrame::OnClose, this);
    Bind(wxEVT_CONTEXT_MENU, &XMainFrame::OnContextMenu, this);
    Bind(wxEVT_MENU, &XMainFrame::OnPageCommand, this, idAddPage, idReorderPages);
    BindCommands();
}

XMainFrame::~XMainFrame()
{
    // The editing code must not report to a frame that is going away.
    if (XEditContext::Get().GetStatusSink() == this) {
        XEditContext::Get().SetStatusSink(nullptr);
    }
    auiManager.UnInit();
    // Each project goes before its folder window: its commands hold that window's pages.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        DeleteProject(dynamic_cast<XFolderWindow*>(notebook->GetPage(i)));
    }
}

void XMainFrame::CreateNotebook()
{
    const long style = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE
                       | wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_SCROLL_BUTTONS
                       | wxAUI_NB_WINDOWLIST_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB
                       | wxAUI_NB_CLOSE_ON_ALL_TABS | wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER;
    notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    auiManager.AddPane(notebook, wxAuiPaneInfo().Name("NoteBook").CenterPane().PaneBorder(false));
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &XMainFrame::OnNotebookPageChanged, this);
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &XMainFrame::OnNotebookPageClose, this);
}

void XMainFrame::ShowStatus(const XString& text)
{
    SetStatusText(text.ToWx(), 0);
}

XFolderWindow* XMainFrame::GetCurrentDocument() const
{
    const int selected = notebook->GetSelection();
    return selected >= 0 ? dynamic_cast<XFolderWindow*>(notebook->GetPage(selected)) : nullptr;
}

// A screen device context in metric mode converts at a fixed 72 dots per inch on some platforms, whatever the
// screen has, so the conversion uses the display's resolution directly.
wxSize XMainFrame::MmToPixels(double widthMm, double heightMm)
{
    const wxSize ppi = wxGetDisplayPPI();
    const int dpiX = ppi.x > 0 ? ppi.x : fallbackDotsPerInch;
    const int dpiY = ppi.y > 0 ? ppi.y : fallbackDotsPerInch;
    auto convert = [](double mm, int dpi) {
        const double pixels = mm * dpi / mmPerInch;
        return std::isfinite(pixels) && pixels > 0.0 && pixels < XPageWindow::maxPageExtent
                   ? int(std::lround(pixels))
                   : 0;
    };
    return wxSize(convert(widthMm, dpiX), convert(heightMm, dpiY));
}

XFolderWindow* XMainFrame::NewDocument()
{
    XProject* project = new XProject;
    XPageWindow* page = CreatePageWindow(project, nullptr);
    if (page == nullptr) {
        delete project;
        return nullptr;
    }
    project->SetModified(false);
    return FolderOf(page);
}

XPageWindow* XMainFrame::CreatePageWindow(XProject* project, XFolderWindow* folder)
{
    if (project == nullptr) {
        return nullptr;
    }
    const bool isNewFolder = folder == nullptr;
    if (isNewFolder) {
        folder = new XFolderWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN, "panel");
        folder->SetProject(project);
    }

    XPageWindow* page =
        new XPageWindow(folder, true, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");

    const wxSize paperMm = project->GetPageSize();
    const wxSize paper = MmToPixels(paperMm.x, paperMm.y);
    XString name;
    name.Format(PageNamePattern(), folder->GetPageCount() + 1);

    double originX = pageOriginX;
    double originY = pageOriginY;
    XEditContext::Get().Snap(originX, originY);

    XPageWindow::Geometry geometry;
    geometry.virtualWidth = paper.x + XPageWindow::scrollMarginX;
    geometry.virtualHeight = paper.y + XPageWindow::scrollMarginY;
    geometry.pageWidth = paper.x;
    geometry.pageHeight = paper.y;
    geometry.originX = std::trunc(originX);
    geometry.originY = std::trunc(originY);
    geometry.scaleX = double(paper.x) / paperMm.x;
    geometry.scaleY = double(paper.y) / paperMm.y;
    if (!page->SetGeometry(geometry)) {
        // The page setup or the display gave no usable size; an A4 page at the fallback resolution stands in.
        const wxSize a4 = wxSize(std::lround(210 * fallbackDotsPerInch / mmPerInch),
                                 std::lround(297 * fallbackDotsPerInch / mmPerInch));
        geometry.virtualWidth = a4.x + XPageWindow::scrollMarginX;
        geometry.virtualHeight = a4.y + XPageWindow::scrollMarginY;
        geometry.pageWidth = a4.x;
        geometry.pageHeight = a4.y;
        geometry.scaleX = geometry.scaleY = fallbackDotsPerInch / mmPerInch;
        page->SetGeometry(geometry);
    }

    page->SetPageName(name);
    page->GetController()->SetCmdManager(project->GetCmdManager());
    folder->AddPageTab(page, name);
    if (isNewFolder) {
        notebook->AddPage(folder, project->GetName().ToWx(), true);
    }
    page->ScrollToPage();
    project->AddMember(page);
    return page;
}

void XMainFrame::AddPage(XFolderWindow* folder)
{
    XProject* project = folder ? folder->GetProject() : nullptr;
    if (project == nullptr) {
        return;
    }
    XPageWindow* page = CreatePageWindow(project, folder);
    if (page != nullptr) {
        project->GetCmdManager()->Add(new XCmdPageAdd(page->GetController(), project, folder, page));
    }
}

void XMainFrame::DeletePage(XFolderWindow* folder)
{
    XProject* project = folder ? folder->GetProject() : nullptr;
    if (project == nullptr || folder->GetPageCount() < 2) {
        return;
    }
    const int index = folder->GetShownPage();
    XProjectMember* page = folder->GetPageAt(index);
    if (page == nullptr) {
        return;
    }
    XCmdPageDel* command = new XCmdPageDel(page->GetController(), project, folder, page, index);
    command->Redo();
    project->GetCmdManager()->Add(command);
}

void XMainFrame::RenamePage(XFolderWindow* folder)
{
    if (folder != nullptr && folder->GetTabCtrl() != nullptr) {
        folder->GetTabCtrl()->BeginRename(folder->GetShownPage());
    }
}

void XMainFrame::ReorderPages(XFolderWindow* folder)
{
    XProject* project = folder ? folder->GetProject() : nullptr;
    if (project == nullptr || folder->GetTabCtrl() == nullptr) {
        return;
    }
    XArray<XString> names;
    for (int i = 0; i < folder->GetPageCount(); ++i) {
        names.Append(folder->GetTabCtrl()->GetTab(i)->text);
    }
    XPageReorderDlg dialog(this, names);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK || !dialog.IsReordered()) {
        return;
    }
    XProjectMember* shown = folder->GetPageAt(folder->GetShownPage());
    XCmdPageReorder* command =
        new XCmdPageReorder(shown ? shown->GetController() : nullptr, project, folder, dialog.GetOrder());
    if (!command->IsEffective()) {
        delete command;
        return;
    }
    command->Redo();
    project->GetCmdManager()->Add(command);
}

wxMenu* XMainFrame::CreatePageMenu(const XFolderWindow* folder)
{
    wxMenu* menu = new wxMenu;
    wxMenuItem* add = new wxMenuItem(menu, idAddPage, XTextTable::GuiWx("menu.addPage.title"),
                                     XTextTable::GuiWx("menu.addPage.status"));
    add->SetBitmap(wxArtProvider::GetBitmap(wxART_NEW, wxART_MENU));
    menu->Append(add);
    wxMenuItem* remove = new wxMenuItem(menu, idDeletePage, XTextTable::GuiWx("menu.delPage.title"),
                                        XTextTable::GuiWx("menu.delPage.status"));
    remove->SetBitmap(wxArtProvider::GetBitmap(wxART_DELETE, wxART_MENU));
    menu->Append(remove);
    menu->Append(idRenamePage, XTextTable::GuiWx("menu.renamePage.title"), XTextTable::GuiWx("menu.renamePage.status"));
    menu->Append(idReorderPages, XTextTable::GuiWx("menu.reorderPage.title"),
                 XTextTable::GuiWx("menu.reorderPage.status"));
    const bool several = folder != nullptr && folder->GetPageCount() > 1;
    menu->Enable(idDeletePage, several);
    menu->Enable(idReorderPages, several);
    return menu;
}

void XMainFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    if (XFolderWindow* folder = GetCurrentDocument()) {
        folder->MakeShownPageCurrent();
    }
    event.Skip();
}

void XMainFrame::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    const int index = event.GetSelection();
    if (index >= 0) {
        auto* folder = dynamic_cast<XFolderWindow*>(notebook->GetPage(index));
        // A document the user wants saved stays open when it was not saved.
        if (!documentFiles.ConfirmCloseDocument(folder)) {
            event.Veto();
            return;
        }
        DeleteProject(folder);
    }
    event.Skip();
}

void XMainFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !documentFiles.ConfirmClose()) {
        event.Veto();
        return;
    }
    Destroy();
}

int XMainFrame::SelectPageTabAt(XFolderWindow* folder, const wxPoint& screen)
{
    XFolderTabCtrl* tabs = folder ? folder->GetTabCtrl() : nullptr;
    if (tabs == nullptr) {
        return -1;
    }
    const wxPoint point = tabs->ScreenToClient(screen);
    const int index = tabs->HitTest(point.x, point.y);
    if (index < 0) {
        return -1;
    }
    const int before = folder->GetShownPage();
    const int after = folder->ShowPage(index);
    if (after >= 0 && after != before && folder->GetProject() != nullptr) {
        XProjectMember* page = folder->GetPageAt(after);
        folder->GetProject()->GetCmdManager()->Add(
            new XCmdPageSwitch(page ? page->GetController() : nullptr, folder, before, after));
    }
    return index;
}

void XMainFrame::OnContextMenu(wxContextMenuEvent& event)
{
    auto* tabs = dynamic_cast<XFolderTabCtrl*>(event.GetEventObject());
    XFolderWindow* folder = tabs ? FolderOf(tabs) : nullptr;
    if (folder == nullptr || folder->GetTabCtrl() != tabs || folder->GetProject() == nullptr) {
        event.Skip();
        return;
    }
    wxPoint screen = event.GetPosition();
    if (screen == wxDefaultPosition) {
        screen = wxGetMousePosition();
    }
    if (SelectPageTabAt(folder, screen) < 0) {
        return;
    }
    wxMenu* menu = CreatePageMenu(folder);
    const int chosen = tabs->GetPopupMenuSelectionFromUser(*menu, tabs->ScreenToClient(screen));
    delete menu;
    RunPageCommand(chosen, folder);
}

void XMainFrame::OnPageCommand(wxCommandEvent& event)
{
    RunPageCommand(event.GetId(), GetCurrentDocument());
}

void XMainFrame::RunPageCommand(int id, XFolderWindow* folder)
{
    switch (id) {
    case idAddPage:
        AddPage(folder);
        break;
    case idDeletePage:
        DeletePage(folder);
        break;
    case idRenamePage:
        RenamePage(folder);
        break;
    case idReorderPages:
        ReorderPages(folder);
        break;
    default:
        break;
    }
}

void XMainFrame::DeleteProject(XFolderWindow* folder)
{
    if (folder == nullptr) {
        return;
    }
    XProject* project = folder->GetProject();
    folder->SetProject(nullptr);
    delete project;
}

void XMainFrame::CreateToolBars()
{
    mainToolBar = new XMainToolBar(this);
    auiManager.AddPane(mainToolBar,
                       ToolBarPane("MainToolbarPane", "common.tool.caption", 0, mainToolPaneFloatingWidth));
    styleToolBar = new XStyleToolBar(this);
    auiManager.AddPane(styleToolBar,
                       ToolBarPane("StyleToolPane", "style.tool.caption", 1, styleToolPaneFloatingWidth));
    styleToolBar->ShowFont(XEditContext::Get().GetDefaultFont());
}

void XMainFrame::BindCommands()
{
    using Ids = XCommandIds;
    Bind(wxEVT_MENU, &XMainFrame::OnNew, this, Ids::idNew);
    Bind(wxEVT_MENU, &XMainFrame::OnOpen, this, Ids::idOpen);
    Bind(wxEVT_MENU, &XMainFrame::OnSave, this, Ids::idSave);
    Bind(wxEVT_MENU, &XMainFrame::OnSaveAs, this, Ids::idSaveAs);
    Bind(wxEVT_MENU, &XMainFrame::OnSaveAll, this, Ids::idSaveAll);
    Bind(wxEVT_MENU, &XMainFrame::OnExit, this, Ids::idExit);
    Bind(wxEVT_MENU, &XMainFrame::OnUndo, this, Ids::idUndo);
    Bind(wxEVT_MENU, &XMainFrame::OnRedo, this, Ids::idRedo);
    Bind(wxEVT_MENU, &XMainFrame::OnSnap, this, Ids::idSnap);
    Bind(wxEVT_MENU, &XMainFrame::OnRenderer, this, Ids::idRenderPlain, Ids::idRenderCairo);
    Bind(wxEVT_MENU, &XMainFrame::OnDrawingTool, this, Ids::idToolPointer, Ids::idToolRotate);

    for (int id : {Ids::idPageSetup, Ids::idPrintPreview, Ids::idPrint, Ids::idCut, Ids::idCopy, Ids::idDelete,
                   Ids::idPaste, Ids::idSelectAll, Ids::idGroup, Ids::idUngroup, Ids::idAbout, Ids::idLock,
                   Ids::idShadow}) {
        Bind(wxEVT_MENU, &XMainFrame::OnUnfinishedCommand, this, id);
    }
    Bind(wxEVT_MENU, &XMainFrame::OnUnfinishedCommand, this, Ids::idBold, Ids::idLineEnds);
    Bind(wxEVT_COMBOBOX, &XMainFrame::OnUnfinishedCommand, this, Ids::idFontFace, Ids::idFontSize);
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &XMainFrame::OnUnfinishedCommand, this, Ids::idTextColour,
         Ids::idLineEnds);

    const std::pair<int, int> ruled[] = {
        {Ids::idSave, Ids::idPrint},          {Ids::idCut, Ids::idRedo},          {Ids::idGroup, Ids::idSendBackward},
        {Ids::idToolPointer, Ids::idToolRotate}, {Ids::idFontFace, Ids::idLineEnds}, {Ids::idLock, Ids::idShadow},
    };
    for (const auto& range : ruled) {
        Bind(wxEVT_UPDATE_UI, &XMainFrame::OnUpdateCommand, this, range.first, range.second);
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

void XMainFrame::OnSave(wxCommandEvent& event)
{
    XFolderWindow* folder = GetCurrentDocument();
    if (folder != nullptr && folder->GetProject() != nullptr) {
        documentFiles.SaveDocument(folder);
    }
}

void XMainFrame::OnSaveAs(wxCommandEvent& event)
{
    XFolderWindow* folder = GetCurrentDocument();
    if (folder != nullptr && folder->GetProject() != nullptr) {
        documentFiles.SaveDocumentAs(folder);
    }
}

void XMainFrame::OnSaveAll(wxCommandEvent& event)
{
    documentFiles.SaveAllModified();
}

void XMainFrame::OnExit(wxCommandEvent& event)
{
    if (documentFiles.ConfirmClose()) {
        Destroy();
    }
}

void XMainFrame::OnUndo(wxCommandEvent& event)
{
    XCanvasController* controller = XEditContext::Get().GetCurrentController();
    if (controller != nullptr && controller->GetCmdManager() != nullptr) {
        controller->GetCmdManager()->Undo();
    }
}

void XMainFrame::OnRedo(wxCommandEvent& event)
{
    XCanvasController* controller = XEditContext::Get().GetCurrentController();
    if (controller != nullptr && controller->GetCmdManager() != nullptr) {
        controller->GetCmdManager()->Redo();
    }
}

void XMainFrame::OnSnap(wxCommandEvent& event)
{
    XEditContext& context = XEditContext::Get();
    context.SetSnapToGrid(!context.IsSnapToGrid());
    mainMenuBar->Check(XCommandIds::idSnap, context.IsSnapToGrid());
}

void XMainFrame::OnRenderer(wxCommandEvent& event)
{
    const bool cairo = event.GetId() == XCommandIds::idRenderCairo;
    XEditContext::Get().SetRenderMode(cairo ? XEditContext::RenderCairo : XEditContext::RenderPlain);
    mainMenuBar->Check(event.GetId(), true);
    if (XCanvasController* controller = XEditContext::Get().GetCurrentController()) {
        controller->Refresh();
    }
}

void XMainFrame::OnDrawingTool(wxCommandEvent& event)
{
    const XToolChoice* choice = XToolChoice::Find(event.GetId());
    if (choice == nullptr) {
        return;
    }
    XEditContext::Get().SetHandleMode(choice->handleMode);
    // A click has ticked the button already; a command sent from elsewhere has not.
    if (!mainToolBar->GetToolToggled(choice->commandId)) {
        mainToolBar->ToggleTool(choice->commandId, true);
        mainToolBar->Refresh();
    }
    if (XCanvasController* controller = XEditContext::Get().GetCurrentController()) {
        controller->ResetTool();
        controller->Refresh();
    }
}

void XMainFrame::OnUnfinishedCommand(wxCommandEvent& event)
{
    // Select All stays enabled without a document, and then has nothing to act on.
    if (event.GetId() == XCommandIds::idSelectAll && XEditContext::Get().GetCurrentController() == nullptr) {
        return;
    }
    wxLogMessage("%s", wxString::FromUTF8(unfinishedText));
}

void XMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    XCommandRules::Result result;
    if (!XCommandRules::Evaluate(event.GetId(), CollectCommandState(event.GetId()), result)) {
        event.Skip();
        return;
    }
    event.Enable(result.enable);
    if (result.setsCheck) {
        event.Check(result.check);
    }
}

XCommandRules::State XMainFrame::CollectCommandState(int id)
{
    XCommandRules::State state;
    state.documentOpen = notebook->GetPageCount() > 0;
    XFolderWindow* folder = GetCurrentDocument();
    state.documentModified = folder != nullptr && folder->GetProject() != nullptr && folder->GetProject()->IsModified();
    if (id == XCommandIds::idSaveAll) {
        documentFiles.UpdateModifiedMarks();
        for (size_t i = 0; i < notebook->GetPageCount() && !state.anyModified; ++i) {
            auto* tab = dynamic_cast<XFolderWindow*>(notebook->GetPage(i));
            state.anyModified = tab != nullptr && tab->GetProject() != nullptr && tab->GetProject()->IsModified();
        }
    }

    const XEditContext& context = XEditContext::Get();
    XCanvasController* controller = context.GetCurrentController();
    state.hasController = controller != nullptr;
    if (controller != nullptr && controller->GetCmdManager() != nullptr) {
        state.undoCount = controller->GetCmdManager()->GetUndoCount();
        state.redoCount = controller->GetCmdManager()->GetRedoCount();
    }
    // Asking the clipboard is a round trip to the display server: only for Paste, and only when it could matter.
    if (id == XCommandIds::idPaste && state.documentOpen && state.hasController) {
        state.clipboardOffersData = ClipboardOffersData();
    }

    const wxFont& font = context.GetDefaultFont();
    state.sourceBold = font.IsOk() && font.GetWeight() == wxFONTWEIGHT_BOLD;
    state.sourceItalic = font.IsOk() && font.GetStyle() == wxFONTSTYLE_ITALIC;
    state.sourceUnderline = font.IsOk() && font.GetUnderlined();
    state.sourceAlign = context.GetDefaultTextAlign();
    return state;
}
