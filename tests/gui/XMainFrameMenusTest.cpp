// Menus and toolbars in the real main frame: the panes, the enable rules as the menus and tools show them,
// undo and redo from the keyboard, the order keys, the renderer, snapping and drawing-tool commands, and the one
// answer of the commands whose feature is not there yet.
#include "render/XFont.h"
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "app/XMainMenuBar.h"
#include "app/XMainToolBar.h"
#include "app/XStyleToolBar.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "text/XTextTable.h"
#include "widgets/XBitmapMenu.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;

// Keeps every message logged while it is the active log target.
class CapturedLog : public wxLog
{
public:
    // Setting the target returns the one it replaces, which is kept for the destructor. Objects of
    // this class therefore have to be destroyed in the reverse order of their creation.
    CapturedLog() : previous(wxLog::SetActiveTarget(this)) {}
    // Without this the log would go on using a target on the stack after its scope has ended.
    ~CapturedLog() override { wxLog::SetActiveTarget(previous); }

    std::vector<wxString> messages;

protected:
    // Only records of the plain message level are kept. Others are dropped and not handed to the
    // previous target, so an empty list says nothing about warnings or errors.
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Message) {
            messages.push_back(text);
        }
    }

private:
    wxLog* previous;
};

// Drives the real frame in two ways: `Command` delivers a command event directly, while the tests
// of keys and pointer use simulated input and have to wait for its effect. State shown by menus
// and tools is read back after `UpdateUI`, except where a test expects it to follow at once.
class MainFrameMenus : public FrameTest
{
protected:
    // Sends command `id` the way a menu item or a tool does.
    void Command(int id)
    {
        // Nothing on this path asks whether the menu item or tool is enabled, so a test can also
        // send a command that the user could not choose at that moment.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // The menu items and tools after the toolkit's update pass.
    void UpdateUI()
    {
        // Menus are refreshed by an explicit call, while the toolbars get their update during idle
        // processing. No main loop is relied on here, so a few idle rounds are run by hand.
        frame->GetMainMenuBar()->UpdateMenus();
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessIdle();
        }
    }

    bool MenuEnabled(int id) const { return frame->GetMainMenuBar()->IsEnabled(id); }
    bool ToolEnabled(int id) const { return frame->GetMainToolBar()->GetToolEnabled(id); }

    static XCanvasController* Current() { return XEditContext::Get().GetCurrentController(); }

};

TEST_F(MainFrameMenus, StartsWithTheCairoRendererTicked)
{
    EXPECT_TRUE(frame->GetMainMenuBar()->IsChecked(Ids::idRenderCairo));
    EXPECT_FALSE(frame->GetMainMenuBar()->IsChecked(Ids::idRenderPlain));
    // Compared with the edit context and not with a fixed value, so the test holds whether
    // snapping starts on or off.
    EXPECT_EQ(frame->GetMainMenuBar()->IsChecked(Ids::idSnap), XEditContext::Get().IsSnapToGrid());
}

TEST_F(MainFrameMenus, MenuBarAndToolBarPanesAreInstalled)
{
    EXPECT_EQ(frame->GetMenuBar(), frame->GetMainMenuBar());
    wxAuiManager* manager = wxAuiManager::GetManager(frame);
    // Holds just what differs between the two toolbars; the properties they share are checked with
    // fixed values in the loop.
    struct ExpectedPane
    {
        const char* name;
        wxWindow* window;
        const char* captionKey;
        int row;
        int floatingWidth;
    };
    const ExpectedPane panes[] = {
        {"MainToolbarPane", frame->GetMainToolBar(), "common.tool.caption", 0, 650},
        {"StyleToolPane", frame->GetStyleToolBar(), "style.tool.caption", 1, 800},
    };
    for (const ExpectedPane& want : panes) {
        SCOPED_TRACE(want.name);
        wxAuiPaneInfo& pane = manager->GetPane(want.name);
        // Looking up an unknown name gives an invalid pane and not a null pointer, so this check
        // has to come before its fields are read.
        ASSERT_TRUE(pane.IsOk());
        EXPECT_EQ(want.window, pane.window);
        EXPECT_EQ(XTextTable::GuiWx(want.captionKey), pane.caption);
        EXPECT_TRUE(pane.IsToolbar());
        EXPECT_EQ(wxAUI_DOCK_TOP, pane.dock_direction);
        EXPECT_EQ(want.row, pane.dock_row);
        EXPECT_FALSE(pane.HasCaption());
        // With left and right docking refused, a toolbar can't be dropped at the sides of the
        // frame.
        EXPECT_FALSE(pane.IsLeftDockable());
        EXPECT_FALSE(pane.IsRightDockable());
        // The docking manager hands the gripper over to the toolbar, which draws its own.
        auto* bar = dynamic_cast<wxAuiToolBar*>(want.window);
        ASSERT_NE(nullptr, bar);
        EXPECT_TRUE(pane.HasGripper() || bar->GetGripperVisible());
        EXPECT_TRUE(pane.HasBorder());
        EXPECT_EQ(wxSize(400, 22), pane.min_size);
        EXPECT_EQ(wxSize(want.floatingWidth, 22), pane.floating_size);
        EXPECT_TRUE(want.window->IsShownOnScreen());
    }
}

TEST_F(MainFrameMenus, FontBoxesStartWithTheDefaultFont)
{
    const XFont& font = XEditContext::Get().GetDefaultFont();
    XStyleToolBar* style = frame->GetStyleToolBar();
    wxComboBox* sizes = style->GetSizeBox();
    // Finds the first entry of the default size, as the same size may be listed more than once. If
    // there is none, `first` stays -1, which is also what the box reports when nothing is
    // selected.
    int first = -1;
    for (int i = 0; i < int(sizes->GetCount()) && first < 0; ++i) {
        if (style->SizeOfEntry(i) == int(font.GetPointSize())) {
            first = i;
        }
    }
    EXPECT_EQ(first, sizes->GetSelection());
    // Installed fonts differ between machines, so the face is compared only when the box lists it.
    if (style->GetFaceBox()->FindString(font.GetFaceName().ToWx()) != wxNOT_FOUND) {
        EXPECT_EQ(font.GetFaceName().ToWx(), style->GetFaceBox()->GetStringSelection());
    }
}

TEST_F(MainFrameMenus, WithoutADocumentOnlyTheAlwaysAvailableCommandsAreEnabled)
{
    UpdateUI();
    // Save As and the print commands need a document, the edit commands a document or a selection,
    // so none of them can be available here.
    const int disabledMenus[] = {Ids::idSave,   Ids::idSaveAs,  Ids::idSaveAll,     Ids::idExport, Ids::idPageSetup,
                                 Ids::idPrintPreview, Ids::idPrint, Ids::idCut,      Ids::idCopy,
                                 Ids::idPaste,  Ids::idDelete,  Ids::idUndo,        Ids::idRedo,
                                 Ids::idGroup,  Ids::idUngroup, Ids::idBringToTop,  Ids::idSendBackward};
    for (int id : disabledMenus) {
        EXPECT_FALSE(MenuEnabled(id)) << id;
    }
    // Select All is in this list although there is nothing to select: it stays enabled and has no
    // effect without a document.
    const int enabledMenus[] = {Ids::idNew,  Ids::idOpen,        Ids::idExit,        Ids::idSelectAll,
                                Ids::idSnap, Ids::idRenderPlain, Ids::idRenderCairo, Ids::idAbout};
    for (int id : enabledMenus) {
        EXPECT_TRUE(MenuEnabled(id)) << id;
    }
    // The loop relies on the drawing tools having consecutive ids from the pointer to the rotate
    // tool. A new id placed in between is covered automatically.
    for (int id = Ids::idToolPointer; id <= Ids::idToolRotate; ++id) {
        EXPECT_FALSE(ToolEnabled(id)) << id;
    }
    EXPECT_FALSE(ToolEnabled(Ids::idLock));
    EXPECT_FALSE(ToolEnabled(Ids::idShadow));
    EXPECT_TRUE(ToolEnabled(Ids::idNew));
    EXPECT_TRUE(ToolEnabled(Ids::idHelpContents));
    // The same holds for the style tools, whose ids must stay consecutive from bold to the line
    // ends.
    for (int id = Ids::idBold; id <= Ids::idLineEnds; ++id) {
        EXPECT_FALSE(frame->GetStyleToolBar()->GetToolEnabled(id)) << id;
    }
    EXPECT_FALSE(frame->GetStyleToolBar()->GetFaceBox()->IsEnabled());
    EXPECT_FALSE(frame->GetStyleToolBar()->GetSizeBox()->IsEnabled());
}

// Goes through three states in turn: a fresh document, one page command done, and that command
// undone. The update pass is run only for the first, so the later checks also prove that the
// history itself triggers the refresh.
TEST_F(MainFrameMenus, EnableRulesFollowTheDocumentAndItsHistory)
{
    XFolderWindow* folder = frame->NewDocument();
    ASSERT_NE(nullptr, folder);
    ASSERT_NE(nullptr, Current());
    XCmdManager* history = &folder->GetProject()->GetHistory();
    UpdateUI();

    // An unchanged document: the document-wide commands and tools, nothing to save or undo.
    for (int id : {Ids::idSaveAs, Ids::idPageSetup, Ids::idPrintPreview, Ids::idPrint}) {
        EXPECT_TRUE(MenuEnabled(id)) << id;
    }
    for (int id = Ids::idToolPointer; id <= Ids::idToolRotate; ++id) {
        EXPECT_TRUE(ToolEnabled(id)) << id;
    }
    EXPECT_TRUE(frame->GetStyleToolBar()->GetToolEnabled(Ids::idBold));
    EXPECT_TRUE(frame->GetStyleToolBar()->GetFaceBox()->IsEnabled());
    EXPECT_FALSE(MenuEnabled(Ids::idSave));
    EXPECT_FALSE(ToolEnabled(Ids::idSaveAll));
    EXPECT_FALSE(MenuEnabled(Ids::idUndo));
    EXPECT_FALSE(ToolEnabled(Ids::idUndo));
    EXPECT_FALSE(MenuEnabled(Ids::idRedo));
    // Nothing is selected.
    EXPECT_FALSE(MenuEnabled(Ids::idCut));
    EXPECT_FALSE(ToolEnabled(Ids::idDelete));
    EXPECT_FALSE(MenuEnabled(Ids::idGroup));

    // One page command: it can be undone and the document is modified. Undo, Redo and Save follow the history
    // at once, without waiting for the toolkit's update pass.
    folder->GetProject()->AddPage();
    ASSERT_EQ(1, history->GetUndoCount());
    EXPECT_TRUE(MenuEnabled(Ids::idUndo));
    EXPECT_TRUE(ToolEnabled(Ids::idUndo));
    EXPECT_FALSE(MenuEnabled(Ids::idRedo));
    EXPECT_FALSE(ToolEnabled(Ids::idRedo));
    // The expected value is the document's own modified flag, so what is tested is that both Save
    // entries agree with it.
    EXPECT_EQ(folder->GetProject()->IsModified(), MenuEnabled(Ids::idSave));
    EXPECT_EQ(folder->GetProject()->IsModified(), ToolEnabled(Ids::idSaveAll));

    Command(Ids::idUndo);
    // The undone step has moved to the redo side, so the two pairs of menu items swap their
    // states.
    ASSERT_EQ(0, history->GetUndoCount());
    EXPECT_FALSE(MenuEnabled(Ids::idUndo));
    EXPECT_TRUE(MenuEnabled(Ids::idRedo));
    EXPECT_TRUE(ToolEnabled(Ids::idRedo));
}

TEST_F(MainFrameMenus, PasteIsEnabledWhileTheClipboardHoldsText)
{
    frame->NewDocument();
    // The clipboard is opened only for the change and closed again before the update pass looks at
    // it. It takes ownership of the text object passed to it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("pasted"));
    wxTheClipboard->Close();
    UpdateUI();
    EXPECT_TRUE(MenuEnabled(Ids::idPaste));
    EXPECT_TRUE(ToolEnabled(Ids::idPaste));

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    // A second pass is needed because the items still show the state from when the text was there.
    UpdateUI();
    EXPECT_FALSE(MenuEnabled(Ids::idPaste));
    EXPECT_FALSE(ToolEnabled(Ids::idPaste));
}

TEST_F(MainFrameMenus, CtrlZAndCtrlYUndoAndRedoAPageCommand)
{
    XFolderWindow* folder = frame->NewDocument();
    ASSERT_NE(nullptr, folder);
    folder->GetProject()->AddPage();
    XCmdManager* history = &folder->GetProject()->GetHistory();
    // A new document has one page and an empty history, so the added page makes two pages and one
    // step. Both counts are the starting point for the key presses below.
    ASSERT_EQ(1, history->GetUndoCount());
    ASSERT_EQ(2, folder->GetProject()->GetPageCount());

    // The keys go to the window under the pointer: a click on the page gives the frame the focus.
    XPageWindow* page = folder->GetShownPageWindow();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(WaitFor([&] { return page->GetCanvas()->IsShownOnScreen(); }));
    wxUIActionSimulator input;
    const wxRect canvas = page->GetCanvas()->GetScreenRect();
    input.MouseMove(canvas.GetLeftTop() + wxPoint(canvas.width / 2, canvas.height / 2));
    input.MouseClick();

    input.Char('z', wxMOD_CONTROL);
    // Simulated keys come back through the display server and are handled later, so the result has
    // to be awaited. The other counts can be read directly once this one has changed.
    EXPECT_TRUE(WaitFor([&] { return history->GetUndoCount() == 0; }));
    EXPECT_EQ(1, history->GetRedoCount());
    EXPECT_EQ(1, folder->GetProject()->GetPageCount());

    input.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return history->GetRedoCount() == 0; }));
    EXPECT_EQ(1, history->GetUndoCount());
    EXPECT_EQ(2, folder->GetProject()->GetPageCount());
}

TEST_F(MainFrameMenus, TheOrderKeysRestackTheSelectionOneUndoStepEach)
{
    XFolderWindow* folder = frame->NewDocument();
    ASSERT_NE(nullptr, folder);
    XPageWindow* page = folder->GetShownPageWindow();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(WaitFor([&] { return page->GetCanvas()->IsShownOnScreen(); }));
    XCanvasController* controller = page->GetCanvas()->GetController();
    std::vector<XFig*> figs;
    // Where the page is scrolled to once it is laid out, so that the figures are in view.
    WaitFor([] { return false; }, 300);
    int scrollX = 0;
    int scrollY = 0;
    page->GetCanvas()->GetScrollPosition(scrollX, scrollY);
    for (int i = 0; i < 3; ++i) {
        // Adding the scroll position makes the figures appear at x 40, 160 and 280 in the canvas,
        // each 100 wide and 40 from the top. B therefore covers x 160 to 260 and y 40 to 140.
        figs.push_back(XFigFactory::Instance().CreateFig(XFig::rectType, scrollX + 40 + 120 * i, scrollY + 40, 100,
                                                         100, true));
        controller->AddFig(figs.back());
    }
    // Spells the stacking order from bottom to top, with A, B and C for the figures in order of
    // creation. The page holds no other figures, so the search always finds its letter.
    auto order = [&] {
        std::string letters;
        for (XFig* fig : controller->GetFigs()) {
            letters += char('A' + (std::find(figs.begin(), figs.end(), fig) - figs.begin()));
        }
        return letters;
    };
    // A click on B, away from its ports, selects it and gives the page the keys.
    wxUIActionSimulator input;
    // The point is 20 pixels inside B's top left corner in both directions, clear of A, which ends
    // at x 140.
    const wxPoint onB = page->GetCanvas()->ClientToScreen(wxPoint(180, 60));
    input.MouseMove(onB);
    // The click is sent only after the pointer has arrived, as it would otherwise land wherever
    // the pointer was.
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == onB; }));
    input.MouseClick();
    XSelection* selection = controller->GetSelection();
    ASSERT_TRUE(WaitFor([&] { return selection->GetCount() == 1 && selection->GetFirstFig() == figs[1]; }));
    XCmdManager& history = folder->GetProject()->GetHistory();

    // Each row starts from the order the row before left, beginning with ABC. B goes to the top
    // (ACB), one down (ABC), to the bottom (BAC) and one up (ABC), so a single missed key also
    // shows in the rows after it.
    const struct
    {
        int key;
        int modifiers;
        const char* expected;
    } steps[] = {
        {']', wxMOD_CONTROL | wxMOD_SHIFT, "ACB"},
        {'[', wxMOD_CONTROL, "ABC"},
        {'[', wxMOD_CONTROL | wxMOD_SHIFT, "BAC"},
        {']', wxMOD_CONTROL, "ABC"},
    };
    int undoCount = history.GetUndoCount();
    for (const auto& step : steps) {
        input.Char(step.key, step.modifiers);
        // Waiting for exactly one more step proves both that the key arrived and that it made a
        // single undo step.
        EXPECT_TRUE(WaitFor([&] { return history.GetUndoCount() == undoCount + 1; })) << step.expected;
        undoCount = history.GetUndoCount();
        EXPECT_EQ(step.expected, order());
    }
    input.Char('z', wxMOD_CONTROL);
    // Undoing the last row returns to the order before it, and the figure stays selected.
    EXPECT_TRUE(WaitFor([&] { return order() == "BAC"; }));
    EXPECT_EQ(1, controller->GetSelection()->GetCount());
}

TEST_F(MainFrameMenus, RendererItemsSwitchTheEditContextsRenderMode)
{
    frame->NewDocument();
    XMainMenuBar* menus = frame->GetMainMenuBar();
    // The plain renderer comes first because the frame starts with the other one, so both commands
    // make a real change and the starting mode is restored at the end.
    Command(Ids::idRenderPlain);
    EXPECT_EQ(XEditContext::RenderPlain, XEditContext::Get().GetRenderMode());
    EXPECT_TRUE(menus->IsChecked(Ids::idRenderPlain));
    EXPECT_FALSE(menus->IsChecked(Ids::idRenderCairo));

    Command(Ids::idRenderCairo);
    EXPECT_EQ(XEditContext::RenderCairo, XEditContext::Get().GetRenderMode());
    EXPECT_TRUE(menus->IsChecked(Ids::idRenderCairo));
    EXPECT_FALSE(menus->IsChecked(Ids::idRenderPlain));
}

TEST_F(MainFrameMenus, SnapItemTogglesSnappingAndItsCheckMark)
{
    XEditContext& context = XEditContext::Get();
    // The edit context is shared by the whole program, so the test works from the current value
    // and toggles twice to leave it as it was.
    const bool before = context.IsSnapToGrid();
    Command(Ids::idSnap);
    EXPECT_EQ(!before, context.IsSnapToGrid());
    EXPECT_EQ(!before, frame->GetMainMenuBar()->IsChecked(Ids::idSnap));
    Command(Ids::idSnap);
    EXPECT_EQ(before, context.IsSnapToGrid());
    EXPECT_EQ(before, frame->GetMainMenuBar()->IsChecked(Ids::idSnap));
}

TEST_F(MainFrameMenus, RotateToolSwitchesToRotationHandlesAndEveryOtherToolBack)
{
    frame->NewDocument();
    XMainToolBar* tools = frame->GetMainToolBar();
    Command(Ids::idToolRotate);
    // Handle mode 1 stands for the rotation handles and 0 for the usual ones.
    EXPECT_EQ(1, XEditContext::Get().GetHandleMode());
    EXPECT_TRUE(tools->GetToolToggled(Ids::idToolRotate));
    EXPECT_FALSE(tools->GetToolToggled(Ids::idToolPointer));

    // The rotate tool is chosen again in every round, so each of the other tools is seen to switch
    // the mode from 1 back to 0. The rotate tool itself is left out by the `<`.
    for (int id = Ids::idToolPointer; id < Ids::idToolRotate; ++id) {
        Command(Ids::idToolRotate);
        Command(id);
        EXPECT_EQ(0, XEditContext::Get().GetHandleMode()) << id;
        EXPECT_TRUE(tools->GetToolToggled(id)) << id;
        EXPECT_FALSE(tools->GetToolToggled(Ids::idToolRotate)) << id;
    }
    // The handle mode belongs to the shared edit context, so the pointer tool is chosen again for
    // the tests that follow.
    Command(Ids::idToolPointer);
}

TEST_F(MainFrameMenus, ClickingTheRotateToolSetsRotationHandles)
{
    frame->NewDocument();
    XMainToolBar* tools = frame->GetMainToolBar();
    // The tool is enabled by an idle update after the document opens, so idle processing runs
    // inside the wait. A click on a disabled tool would do nothing.
    ASSERT_TRUE(WaitFor([&] {
        wxTheApp->ProcessIdle();
        return tools->GetToolEnabled(Ids::idToolRotate);
    }));
    const wxRect rect = tools->GetToolRect(Ids::idToolRotate);
    ASSERT_FALSE(rect.IsEmpty());
    wxUIActionSimulator input;
    // The rectangle is relative to the toolbar, while the pointer is moved in screen coordinates.
    input.MouseMove(tools->ClientToScreen(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2)));
    input.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return XEditContext::Get().GetHandleMode() == 1; }));
    EXPECT_TRUE(tools->GetToolToggled(Ids::idToolRotate));
    Command(Ids::idToolPointer);
    EXPECT_EQ(0, XEditContext::Get().GetHandleMode());
    EXPECT_TRUE(tools->GetToolToggled(Ids::idToolPointer));
}

TEST_F(MainFrameMenus, UnfinishedCommandsReportTheSameMessage)
{
    frame->NewDocument();
    const wxString unfinished = XTextTable::GuiWx("warn.notimplemented");
    // Pins the wording in the text table itself. The checks in the loop would also pass if the key
    // gave some other text.
    EXPECT_EQ(wxString::FromUTF8("还未实现，请稍候..."), unfinished);

    // The last item of each line-style popup offers more than the popup holds.
    for (int tool : {Ids::idLineWeight, Ids::idLinePattern, Ids::idLineEnds}) {
        // A new log for every popup, so that each must report exactly one message of its own.
        CapturedLog log;
        XBitmapMenu* menu = frame->GetLineMenu(tool);
        // Items are counted from zero, so the last one is the count minus one.
        menu->Choose(menu->GetItemCount() - 1);
        ASSERT_EQ(1u, log.messages.size()) << tool;
        EXPECT_EQ(unfinished, log.messages[0]) << tool;
    }
}

TEST_F(MainFrameMenus, EditCommandsOnAnEmptyPageChangeNothingAndSayNothing)
{
    frame->NewDocument();
    CapturedLog log;
    // Every one of these commands finds nothing to work on. None may add a step, as an empty one
    // would make Undo available with no visible effect.
    for (int id : {Ids::idSelectAll, Ids::idCopy, Ids::idCut, Ids::idDelete, Ids::idGroup, Ids::idUngroup}) {
        Command(id);
    }
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(0, frame->GetCurrentDocument()->GetProject()->GetHistory().GetUndoCount());
}

// Sends the commands directly, past their disabled menu items, so the handlers themselves have to
// cope with there being no document.
TEST_F(MainFrameMenus, CommandsWithoutBehaviourOrWithoutADocumentStayQuiet)
{
    CapturedLog log;
    Command(Ids::idSelectAll);
    Command(Ids::idHelpContents);
    Command(Ids::idBringToTop);
    Command(Ids::idUndo);
    Command(Ids::idRedo);
    Command(Ids::idSave);
    Command(Ids::idSaveAs);
    // The zoom box reports a choice with its own event type, so the event is built here and given
    // to the box and not sent through `Command`.
    wxCommandEvent zoom(wxEVT_COMBOBOX, Ids::idZoom);
    frame->GetMainToolBar()->GetZoomBox()->ProcessWindowEvent(zoom);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(0u, notebook->GetPageCount());
}

TEST_F(MainFrameMenus, NewCommandOpensADocumentWithOnePage)
{
    Command(Ids::idNew);
    ASSERT_EQ(1u, notebook->GetPageCount());
    XFolderWindow* folder = frame->GetCurrentDocument();
    ASSERT_NE(nullptr, folder);
    ASSERT_NE(nullptr, folder->GetProject());
    EXPECT_EQ(1, folder->GetProject()->GetPageCount());
    EXPECT_FALSE(folder->GetProject()->IsModified());
}

TEST_F(MainFrameMenus, PointingAtAToolShowsItsStatusTextUntilThePointerLeaves)
{
    // The pointer starts away from the toolbars, so that no tool's text is showing.
    wxUIActionSimulator input;
    const wxPoint away = notebook->GetScreenRect().GetLeftTop() + wxPoint(40, 60);
    input.MouseMove(away);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == away; }));
    // Handles events still pending from the move, so that a late leave event can't replace the
    // status text set next.
    wxYield();
    const wxString idle = wxString::FromUTF8("就绪");
    frame->ShowStatus(XString("就绪"));
    XMainToolBar* tools = frame->GetMainToolBar();
    const wxRect rect = tools->GetToolRect(Ids::idOpen);
    ASSERT_FALSE(rect.IsEmpty());
    input.MouseMove(tools->ClientToScreen(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2)));
    wxStatusBar* status = frame->GetStatusBar();
    EXPECT_TRUE(WaitFor([&] { return status->GetStatusText(0) == XTextTable::GuiWx("menu.open.status"); }));

    input.MouseMove(away);
    // The result of the wait is ignored on purpose: the comparison after it fails with the actual
    // text in its message.
    WaitFor([&] { return status->GetStatusText(0) == idle; });
    EXPECT_EQ(idle, status->GetStatusText(0));

    // A status reported while the tool's text shows is newer and stays when the pointer leaves.
    input.MouseMove(tools->ClientToScreen(rect.GetLeftTop() + wxPoint(rect.width / 2, rect.height / 2)));
    ASSERT_TRUE(WaitFor([&] { return status->GetStatusText(0) == XTextTable::GuiWx("menu.open.status"); }));
    // Set while the pointer is still on the tool, so leaving must not bring back the text
    // remembered from before.
    frame->ShowStatus(XString("拖动鼠标移动"));
    input.MouseMove(away);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == away; }));
    // Success means that nothing changes, so there is no condition to wait for. Events are handled
    // for about 50 ms instead, which gives a wrong restore time to show.
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    EXPECT_EQ(wxString::FromUTF8("拖动鼠标移动"), status->GetStatusText(0));
    frame->ShowStatus(XString("就绪"));
}
} // namespace
