// Documents and their pages in the real main frame: new documents, page commands, tab clicks and renames,
// and the current controller following the page shown.
#include "GuiTestSupport.h"

#include "app/XMainFrame.h"
#include "document/XCmdPageAdd.h"
#include "document/XCmdPageRename.h"
#include "document/XCmdPageSwitch.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"
#include "widgets/XRulerCtrl.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
XString Utf8(const char* text)
{
    return XString(text);
}

class MainFramePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = MainFrame();
        ASSERT_NE(nullptr, frame);
        notebook = frame->GetNotebook();
        ASSERT_EQ(0u, notebook->GetPageCount());
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
    }

    // Closes every document as the notebook's close button does, answering No to the question about saving.
    void TearDown() override
    {
        XDocumentFiles::Prompts discard;
        discard.askSave = [](const wxString&) { return XDocumentFiles::Answer::no; };
        frame->GetDocumentFiles().SetPrompts(discard);
        while (notebook->GetPageCount() > 0) {
            wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
            close.SetSelection(0);
            close.SetEventObject(notebook);
            notebook->GetEventHandler()->ProcessEvent(close);
            notebook->DeletePage(0);
        }
        wxTheApp->ProcessIdle();
    }

    XFolderWindow* NewDocumentWithPages(int pages)
    {
        XFolderWindow* folder = frame->NewDocument();
        for (int i = 1; i < pages; ++i) {
            frame->AddPage(folder);
        }
        return folder;
    }

    static XPageWindow* PageAt(XFolderWindow* folder, int index)
    {
        return dynamic_cast<XPageWindow*>(folder->GetPage(index));
    }

    static XCanvasController* Current() { return XEditContext::Get().GetCurrentController(); }

    // Screen point inside tab `index`, `dx` pixels right of its left edge as drawn.
    static wxPoint OnTab(XFolderTabCtrl* tabs, int index, int dx)
    {
        const wxRect r = tabs->GetTab(index)->rect;
        return tabs->ClientToScreen(wxPoint(r.x - tabs->GetScrollOffset() + dx, r.height / 2));
    }

    XMainFrame* frame = nullptr;
    wxAuiNotebook* notebook = nullptr;
};

TEST_F(MainFramePages, MillimetresBecomeScreenPixelsAtTheDisplayResolution)
{
    const wxSize ppi = wxGetDisplayPPI();
    const int dpi = ppi.x > 0 ? ppi.x : 96;
    EXPECT_EQ(int(std::lround(5 * dpi / 25.4)), XMainFrame::MmToPixels(5, 5).x);
    EXPECT_DOUBLE_EQ(XMainFrame::MmToPixels(5, 5).x, XEditContext::Get().GetGridSize());
    EXPECT_EQ(int(std::lround(210 * dpi / 25.4)), XMainFrame::MmToPixels(210, 297).x);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(wxSize(0, 0), XMainFrame::MmToPixels(nan, -4));
    EXPECT_EQ(wxSize(0, 0), XMainFrame::MmToPixels(1e12, 0));
}

TEST_F(MainFramePages, ANewDocumentIsOneUnmodifiedPageSizedFromItsPageSetup)
{
    const int number = XProject::GetNextNumber();
    XFolderWindow* folder = frame->NewDocument();
    ASSERT_NE(nullptr, folder);
    ASSERT_EQ(1u, notebook->GetPageCount());
    EXPECT_EQ(folder, frame->GetCurrentDocument());
    XProject* project = folder->GetProject();
    ASSERT_NE(nullptr, project);
    EXPECT_EQ(wxString::Format(wxString::FromUTF8("未命名%d"), number), notebook->GetPageText(0));
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(1, project->GetMemberCount());

    XPageWindow* page = PageAt(folder, 0);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(Utf8("第1页"), page->GetPageName());
    EXPECT_EQ(1, page->GetRefCount());
    EXPECT_EQ(project->GetCmdManager(), page->GetController()->GetCmdManager());
    EXPECT_EQ(page->GetController(), Current());

    const wxSize paper = XMainFrame::MmToPixels(210, 297);
    const XPageWindow::Geometry g = page->GetGeometry();
    EXPECT_EQ(paper.x, g.pageWidth);
    EXPECT_EQ(paper.y, g.pageHeight);
    EXPECT_EQ(paper.x + 400, g.virtualWidth);
    EXPECT_EQ(paper.y + 300, g.virtualHeight);
    double x = 200;
    double y = 150;
    XEditContext::Get().Snap(x, y);
    EXPECT_EQ(std::trunc(x), g.originX);
    EXPECT_EQ(std::trunc(y), g.originY);
    EXPECT_DOUBLE_EQ(paper.x / 210.0, g.scaleX);
    EXPECT_DOUBLE_EQ(paper.y / 297.0, g.scaleY);
    // Top edge of the paper at the top of the view, centred as far as the scroll range allows.
    const int canvasWidth = page->GetCanvas()->GetSize().x;
    EXPECT_EQ(std::max(0, std::min(int(g.originX) - (canvasWidth - paper.x) / 2, g.virtualWidth - canvasWidth)),
              g.scrollX);
    EXPECT_EQ(int(g.originY), g.scrollY);
}

TEST_F(MainFramePages, AddedPagesTakeTheNextNumbersAndUndoTakesThemBack)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XProject* project = folder->GetProject();
    ASSERT_EQ(3, folder->GetPageCount());
    EXPECT_EQ(Utf8("第2页"), PageAt(folder, 1)->GetPageName());
    EXPECT_EQ(Utf8("第3页"), PageAt(folder, 2)->GetPageName());
    EXPECT_EQ(2, folder->GetSelection());
    EXPECT_EQ(PageAt(folder, 2)->GetController(), Current());
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(2, project->GetCmdManager()->GetUndoCount());
    EXPECT_TRUE(project->GetCmdManager()->GetLastCommand()->IsKindOf(XCmdPageAdd::ClassInfo()));

    project->GetCmdManager()->Undo();
    project->GetCmdManager()->Undo();
    EXPECT_EQ(1, folder->GetPageCount());
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(PageAt(folder, 0)->GetController(), Current());
    project->GetCmdManager()->Redo();
    EXPECT_EQ(2, folder->GetPageCount());
    EXPECT_EQ(PageAt(folder, 1)->GetController(), Current());
}

TEST_F(MainFramePages, DeletingTheShownPageIsOneStepAndTheLastPageStays)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XCmdManager* history = folder->GetProject()->GetCmdManager();
    folder->ShowPage(0);
    frame->DeletePage(folder);
    EXPECT_EQ(2, folder->GetPageCount());
    EXPECT_EQ(Utf8("第2页"), PageAt(folder, 0)->GetPageName());
    EXPECT_EQ(PageAt(folder, 0)->GetController(), Current());
    history->Undo();
    EXPECT_EQ(3, folder->GetPageCount());
    EXPECT_EQ(Utf8("第1页"), PageAt(folder, 0)->GetPageName());
    EXPECT_EQ(PageAt(folder, 0)->GetController(), Current());

    frame->DeletePage(folder);
    frame->DeletePage(folder);
    const int steps = history->GetUndoCount();
    frame->DeletePage(folder);
    EXPECT_EQ(1, folder->GetPageCount());
    EXPECT_EQ(steps, history->GetUndoCount());
}

TEST_F(MainFramePages, PageMenuOffersDeleteAndReorderOnlyWithSeveralPages)
{
    XFolderWindow* folder = NewDocumentWithPages(1);
    for (int pages : {1, 2}) {
        wxMenu* menu = XMainFrame::CreatePageMenu(folder);
        ASSERT_EQ(4u, menu->GetMenuItemCount());
        EXPECT_TRUE(menu->IsEnabled(XMainFrame::idAddPage));
        EXPECT_EQ(pages > 1, menu->IsEnabled(XMainFrame::idDeletePage));
        EXPECT_TRUE(menu->IsEnabled(XMainFrame::idRenamePage));
        EXPECT_EQ(pages > 1, menu->IsEnabled(XMainFrame::idReorderPages));
        EXPECT_EQ(wxString::FromUTF8("添加新页面(&A)"), menu->GetLabel(XMainFrame::idAddPage));
        delete menu;
        frame->AddPage(folder);
    }
}

TEST_F(MainFramePages, RightClickingAnotherTabShowsItFirstAndUndoSwitchesBack)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager* history = folder->GetProject()->GetCmdManager();
    const int steps = history->GetUndoCount();

    EXPECT_EQ(2, frame->SelectPageTabAt(folder, OnTab(tabs, 2, 10)));  // the shown tab: nothing recorded
    EXPECT_EQ(steps, history->GetUndoCount());
    EXPECT_EQ(-1, frame->SelectPageTabAt(folder, tabs->ClientToScreen(wxPoint(tabs->GetClientSize().x - 2, 3))));
    EXPECT_EQ(steps, history->GetUndoCount());

    EXPECT_EQ(0, frame->SelectPageTabAt(folder, OnTab(tabs, 0, 10)));
    EXPECT_EQ(0, folder->GetSelection());
    EXPECT_EQ(PageAt(folder, 0)->GetController(), Current());
    ASSERT_EQ(steps + 1, history->GetUndoCount());
    history->Undo();
    EXPECT_EQ(2, folder->GetSelection());
    EXPECT_EQ(PageAt(folder, 2)->GetController(), Current());
}

TEST_F(MainFramePages, PageCommandsArriveAsMenuCommandsForTheSelectedDocument)
{
    XFolderWindow* folder = NewDocumentWithPages(2);
    wxCommandEvent add(wxEVT_MENU, XMainFrame::idAddPage);
    frame->GetEventHandler()->ProcessEvent(add);
    EXPECT_EQ(3, folder->GetPageCount());
    wxCommandEvent remove(wxEVT_MENU, XMainFrame::idDeletePage);
    frame->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(2, folder->GetPageCount());
    wxCommandEvent rename(wxEVT_MENU, XMainFrame::idRenamePage);
    frame->GetEventHandler()->ProcessEvent(rename);
    EXPECT_EQ(folder->GetSelection(), folder->GetTabCtrl()->GetEditing());
    folder->GetTabCtrl()->EndRename();
}

TEST_F(MainFramePages, SwitchingPagesLeavesTheirScrollPositionsAlone)
{
    XFolderWindow* folder = NewDocumentWithPages(2);
    ASSERT_TRUE(WaitFor([&] { return PageAt(folder, 1)->IsShownOnScreen(); }));
    PageAt(folder, 0)->Scroll(40, 200);
    PageAt(folder, 1)->Scroll(30, 180);
    for (int round = 0; round < 3; ++round) {
        folder->ShowPage(0);
        WaitFor([] { return false; }, 50);
        folder->ShowPage(1);
        WaitFor([] { return false; }, 50);
    }
    for (int i = 0; i < 2; ++i) {
        int x = 0;
        int y = 0;
        PageAt(folder, i)->GetViewStart(&x, &y);
        EXPECT_EQ(i == 0 ? wxPoint(40, 200) : wxPoint(30, 180), wxPoint(x, y)) << i;
    }
}

TEST_F(MainFramePages, SelectingADocumentTabMakesItsShownPageCurrent)
{
    XFolderWindow* first = NewDocumentWithPages(2);
    XFolderWindow* second = NewDocumentWithPages(1);
    EXPECT_EQ(PageAt(second, 0)->GetController(), Current());
    notebook->SetSelection(notebook->GetPageIndex(first));
    EXPECT_EQ(first, frame->GetCurrentDocument());
    EXPECT_EQ(PageAt(first, 1)->GetController(), Current());
}

TEST_F(MainFramePages, ClosingADocumentTabDeletesItsProjectAndPages)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    frame->DeletePage(folder);  // a page held only by its command
    int destroyed = 0;
    for (int i = 0; i < folder->GetPageCount(); ++i) {
        folder->GetPage(i)->Bind(wxEVT_DESTROY, [&destroyed](wxWindowDestroyEvent& event) {
            ++destroyed;
            event.Skip();
        });
    }
    TearDown();
    EXPECT_EQ(0u, notebook->GetPageCount());
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ(nullptr, Current());
}

// Under the display: a click on a page tab shows that page and records one switch in its document.
TEST_F(MainFramePages, ClickingAPageTabShowsThePageAndRecordsOneSwitch)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager* history = folder->GetProject()->GetCmdManager();
    ASSERT_TRUE(WaitFor([&] { return tabs->IsShownOnScreen() && tabs->GetClientSize().x > 200; }));
    ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(tabs, 0, 12)) == tabs; }));
    const int before = history->GetUndoCount();

    wxUIActionSimulator input;
    input.MouseMove(OnTab(tabs, 0, 12));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return folder->GetSelection() == 0; }));

    EXPECT_TRUE(PageAt(folder, 0)->IsShown());
    EXPECT_FALSE(PageAt(folder, 2)->IsShown());
    EXPECT_EQ(before + 1, history->GetUndoCount());
    auto* command = dynamic_cast<XCmdPageSwitch*>(history->GetLastCommand());
    ASSERT_NE(nullptr, command);
    EXPECT_EQ(2, command->GetBefore());
    EXPECT_EQ(0, command->GetAfter());
    EXPECT_EQ(PageAt(folder, 0)->GetController(), Current());
}

TEST_F(MainFramePages, DoubleClickingAPageTabRenamesThePage)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager* history = folder->GetProject()->GetCmdManager();
    ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(tabs, 1, 14)) == tabs; }));

    wxUIActionSimulator input;
    input.MouseMove(OnTab(tabs, 1, 14));
    input.MouseDblClick();
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 1 && tabs->GetEditor()->HasFocus(); }));
    const int before = history->GetUndoCount();
    input.Text("x");
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->GetValue().EndsWith("x"); }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));

    const XString renamed = PageAt(folder, 1)->GetPageName();
    EXPECT_EQ(XString::FromWx(wxString::FromUTF8("第2页x")), renamed);
    EXPECT_EQ(renamed, tabs->GetTab(1)->text);
    ASSERT_EQ(before + 1, history->GetUndoCount());
    EXPECT_TRUE(history->GetLastCommand()->IsKindOf(XCmdPageRename::ClassInfo()));
    history->Undo();
    EXPECT_EQ(Utf8("第2页"), PageAt(folder, 1)->GetPageName());
}
} // namespace
