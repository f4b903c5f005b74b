// Documents and their pages in the real main frame: new documents, captions and title following the history,
// tab clicks and renames, the current controller following the page shown, and closing a document.
#include "GuiTestSupport.h"

#include "app/XMainFrame.h"
#include "document/XCmdPageRename.h"
#include "document/XCmdPageSwitch.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cmath>
#include <string>

namespace
{
// Runs a live main frame through its document calls, notebook events and simulated mouse and
// keyboard input, then checks that the project, the windows and the edit context agree. A test
// usually builds a document with the fixture's helper, acts on it, and compares page, undo count,
// tab text or title. Layout and input take effect later, so such steps are followed by a `WaitFor`
// on the state they should produce before the next step relies on it. The edit context is shared
// by all documents, so its current controller is compared with that of the page shown.
class MainFramePages : public FrameTest
{
protected:
    // The new document already has its first page, so the loop adds `pages` - 1 more: 3 gives two
    // `AddPage` calls. The last page added is the one shown, and any added page leaves the
    // document modified with undo steps in its history.
    XFolderWindow* NewDocumentWithPages(int pages)
    {
        XFolderWindow* folder = frame->NewDocument();
        for (int i = 1; i < pages; ++i) {
            folder->GetProject()->AddPage();
        }
        return folder;
    }

    // Needs a document with a page shown, as nothing here checks for null.
    static XCanvasController* ShownController(XFolderWindow* folder)
    {
        return folder->GetShownPageWindow()->GetCanvas()->GetController();
    }
    static XCanvasController* Current() { return XEditContext::Get().GetCurrentController(); }

    // Screen point inside tab `index`, `dx` pixels right of its left edge as drawn.
    static wxPoint OnTab(XFolderTabCtrl* tabs, int index, int dx)
    {
        // Tab rectangles don't include the strip's scrolling, so the offset is subtracted: a tab
        // at x 120 in a strip scrolled by 50, with `dx` 12, is hit at client x 82.
        const wxRect r = tabs->GetTab(index)->rect;
        return tabs->ClientToScreen(wxPoint(r.x - tabs->GetScrollOffset() + dx, r.height / 2));
    }

};

TEST_F(MainFramePages, TheGridStepIsFiveMillimetresOfScreen)
{
    const wxSize ppi = wxGetDisplayPPI();
    // A display that reports no resolution counts as 96 dpi.
    const int dpi = ppi.x > 0 ? ppi.x : 96;
    // At 96 dpi 5 mm is 18.9 pixels, which must come out as 19; the grid below uses that same
    // whole number and not the fraction.
    EXPECT_EQ(int(std::lround(5 * dpi / 25.4)), XPage::MmToPixels(5, 5).x);
    EXPECT_DOUBLE_EQ(XPage::MmToPixels(5, 5).x, XEditContext::Get().GetGridSize());
}

TEST_F(MainFramePages, ANewDocumentIsOneUnmodifiedPageShownInANewTab)
{
    // Read before the document exists, because creating it moves the counter on; asking for the
    // number must not use it up.
    const int number = XProject::GetNextNumber();
    XFolderWindow* folder = frame->NewDocument();
    ASSERT_NE(nullptr, folder);
    ASSERT_EQ(1u, notebook->GetPageCount());
    EXPECT_EQ(folder, frame->GetCurrentDocument());
    XProject* project = folder->GetProject();
    const wxString name = wxString::Format(wxString::FromUTF8("未命名%d"), number);
    EXPECT_EQ(name, notebook->GetPageText(0));
    EXPECT_EQ(name + wxString::FromUTF8(" — Quorel"), frame->GetTitle());
    EXPECT_FALSE(project->IsModified());
    ASSERT_EQ(1, project->GetPageCount());
    EXPECT_EQ(XString("第1页"), project->GetPage(0)->GetName());
    ASSERT_NE(nullptr, folder->GetShownPageWindow());
    EXPECT_EQ(project->GetPage(0), folder->GetShownPageWindow()->GetPage());
    // The canvas controller records into the project's own history, so edits on the page and
    // project commands share one undo sequence.
    EXPECT_EQ(&project->GetHistory(), ShownController(folder)->GetHistory());
    EXPECT_EQ(ShownController(folder), Current());

    // Top edge of the paper at the top of the view, centred as far as the scroll range allows.
    XPageWindow* page = folder->GetShownPageWindow();
    // The first scroll position is set only once the window has been laid out; the geometry read
    // below means nothing before that.
    ASSERT_TRUE(WaitFor([&] { return project->GetPage(0)->HasScrollPosition(); }));
    const XPage::Geometry g = project->GetPage(0)->GetGeometry();
    const int canvasWidth = page->GetCanvas()->GetClientSize().x;
    // With origin 300, page 800, canvas 600 and virtual width 1400, the centred position is 300 +
    // 100 = 400, within the limit of 800. With a canvas of 1600 the limit is -200, and the outer
    // `max` turns it into 0.
    EXPECT_EQ(std::max(0, std::min(int(g.originX) - (canvasWidth - int(g.pageWidth)) / 2,
                                   g.virtualWidth - canvasWidth)),
              g.scrollX);
    EXPECT_EQ(int(g.originY), g.scrollY);
}

TEST_F(MainFramePages, CaptionsTitleAndCurrentPageFollowTheDocumentsHistory)
{
    XFolderWindow* folder = NewDocumentWithPages(1);
    XProject* project = folder->GetProject();
    const wxString name = project->GetName().ToWx();

    project->AddPage();
    EXPECT_EQ(name + "*", notebook->GetPageText(0));
    EXPECT_EQ(name + wxString::FromUTF8("* — Quorel"), frame->GetTitle());
    EXPECT_EQ(ShownController(folder), Current());
    EXPECT_EQ(project->GetPage(1), folder->GetShownPageWindow()->GetPage());

    // Undoing the only step returns to the unmodified state, so the star goes, and the view must
    // fall back to the page that remains.
    project->GetHistory().Undo();
    EXPECT_EQ(name, notebook->GetPageText(0));
    EXPECT_EQ(name + wxString::FromUTF8(" — Quorel"), frame->GetTitle());
    EXPECT_EQ(ShownController(folder), Current());
    EXPECT_EQ(project->GetPage(0), folder->GetShownPageWindow()->GetPage());
}

TEST_F(MainFramePages, SwitchingPagesLeavesTheirScrollPositionsAlone)
{
    XFolderWindow* folder = NewDocumentWithPages(2);
    XProject* project = folder->GetProject();
    // Each page must have its initial position before the test scrolls it, or that late placement
    // could overwrite the values set here.
    ASSERT_TRUE(WaitFor([&] { return project->GetPage(1)->HasScrollPosition(); }));
    // The two pages get different positions, so one taking over the other's would show.
    folder->GetShownPageWindow()->Scroll(30, 180);
    project->SwitchPage(0);
    ASSERT_TRUE(WaitFor([&] { return project->GetPage(0)->HasScrollPosition(); }));
    folder->GetShownPageWindow()->Scroll(40, 200);
    for (int round = 0; round < 3; ++round) {
        project->SwitchPage(1);
        // A condition that never holds makes the wait last its full time, giving late scrolling a
        // chance to do its damage.
        WaitFor([] { return false; }, 50);
        project->SwitchPage(0);
        WaitFor([] { return false; }, 50);
    }
    for (int i = 0; i < 2; ++i) {
        int x = 0;
        int y = 0;
        folder->GetPageWindow(i)->GetViewStart(&x, &y);
        EXPECT_EQ(i == 0 ? wxPoint(40, 200) : wxPoint(30, 180), wxPoint(x, y)) << i;
        const XPage::Geometry g = project->GetPage(i)->GetGeometry();
        EXPECT_EQ(wxPoint(x, y), wxPoint(g.scrollX, g.scrollY)) << i;
    }
}

TEST_F(MainFramePages, SelectingADocumentTabMakesItsShownPageCurrent)
{
    XFolderWindow* first = NewDocumentWithPages(2);
    XFolderWindow* second = NewDocumentWithPages(1);
    EXPECT_EQ(ShownController(second), Current());
    // `SetSelection` sends the notebook's page change events, as a user's click on the tab would.
    notebook->SetSelection(notebook->GetPageIndex(first));
    EXPECT_EQ(first, frame->GetCurrentDocument());
    EXPECT_EQ(ShownController(first), Current());
    EXPECT_EQ(first->GetProject()->GetName().ToWx() + wxString::FromUTF8("* — Quorel"), frame->GetTitle());
}

TEST_F(MainFramePages, ClosingADocumentTabDestroysItsViewsAndLeavesNoControllerCurrent)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    // Leaves the shown page different from the last one added, so closing has to deal with hidden
    // page windows too.
    folder->GetProject()->SwitchPage(0);
    int destroyed = 0;
    for (int i = 0; i < 3; ++i) {
        if (XPageWindow* page = folder->GetPageWindow(i)) {
            page->Bind(wxEVT_DESTROY, [&destroyed](wxWindowDestroyEvent& event) {
                ++destroyed;
                // Lets the other handlers of the destroy event run as well.
                event.Skip();
            });
        }
    }
    EXPECT_TRUE(frame->CloseDocument(folder));
    EXPECT_EQ(0u, notebook->GetPageCount());
    // Checked without waiting: the page windows must be gone by the time `CloseDocument` returns.
    EXPECT_EQ(3, destroyed);
    EXPECT_EQ(nullptr, Current());
    EXPECT_EQ(wxString("Quorel"), frame->GetTitle());
}

TEST_F(MainFramePages, TheTabsCloseButtonAsksAndClosesOnceTheClickIsOver)
{
    XFolderWindow* folder = NewDocumentWithPages(2);
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
    close.SetSelection(notebook->GetPageIndex(folder));
    close.SetEventObject(notebook);
    // The event is handled before this call returns, so the veto can be read at once, while the
    // closing itself comes later and is waited for.
    notebook->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(close.IsAllowed());  // the notebook must not delete the tab behind the document's back
    EXPECT_TRUE(WaitFor([&] { return notebook->GetPageCount() == 0; }));
}

// Under the display: a click on a page tab shows that page and records one switch in its document, which looking
// leaves unmodified: a file only viewed is not asked about when it closes.
TEST_F(MainFramePages, ClickingAPageTabShowsThePageAndRecordsOneSwitchThatModifiesNothing)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager& history = folder->GetProject()->GetHistory();
    // Adding the pages modified the document; from this point only the click could do so.
    history.MarkSaved();
    ASSERT_TRUE(WaitFor([&] { return tabs->IsShownOnScreen() && tabs->GetClientSize().x > 200; }));
    // The click goes to whatever window lies at that screen point, so the tab strip must really be
    // there first.
    ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(tabs, 0, 12)) == tabs; }));
    const int before = history.GetUndoCount();
    XPageWindow* third = folder->GetShownPageWindow();

    wxUIActionSimulator input;
    input.MouseMove(OnTab(tabs, 0, 12));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return folder->GetProject()->GetShownPage() == 0; }));

    EXPECT_TRUE(folder->GetShownPageWindow()->IsShown());
    EXPECT_FALSE(third->IsShown());
    EXPECT_EQ(before + 1, history.GetUndoCount());
    EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdPageSwitch::ClassInfo()));
    EXPECT_EQ(ShownController(folder), Current());
    EXPECT_FALSE(folder->GetProject()->IsModified());
    EXPECT_EQ(folder->GetProject()->GetName().ToWx(), notebook->GetPageText(notebook->GetPageIndex(folder)));

    int asked = 0;
    XDocumentFiles::Prompts count;
    count.askSave = [&asked](const wxString&) {
        ++asked;
        // Cancel would also keep the document open, so an unexpected question fails both checks
        // below.
        return XDocumentFiles::Answer::cancel;
    };
    frame->GetDocumentFiles().SetPrompts(count);
    EXPECT_TRUE(frame->CloseDocument(folder));
    EXPECT_EQ(0, asked);
}

TEST_F(MainFramePages, DoubleClickingAPageTabRenamesThePage)
{
    XFolderWindow* folder = NewDocumentWithPages(3);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager& history = folder->GetProject()->GetHistory();
    ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(tabs, 1, 14)) == tabs; }));

    wxUIActionSimulator input;
    input.MouseMove(OnTab(tabs, 1, 14));
    DoubleClickAfterAPause(input);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 1 && tabs->GetEditor()->HasFocus(); }));
    // Counted only now because the double-click's first click switches from the third page to this
    // one, which is a step of its own; the rename must add exactly one more.
    const int before = history.GetUndoCount();
    input.Text("x");
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->GetValue().EndsWith("x"); }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));

    const XString renamed = folder->GetProject()->GetPage(1)->GetName();
    // The typed letter lands after the old name, so the editor must open without replacing it.
    EXPECT_EQ(XString("第2页x"), renamed);
    EXPECT_EQ(renamed, tabs->GetTab(1)->text);
    ASSERT_EQ(before + 1, history.GetUndoCount());
    EXPECT_TRUE(history.GetLastCommand()->IsKindOf(XCmdPageRename::ClassInfo()));
    history.Undo();
    EXPECT_EQ(XString("第2页"), folder->GetProject()->GetPage(1)->GetName());
    EXPECT_EQ(XString("第2页"), tabs->GetTab(1)->text);
}
// What the user types into the tab's editor, with real keys: Escape cancels, and a blank name or another page's
// name is refused; each leaves the old name and records nothing.
TEST_F(MainFramePages, RenamingOnTheTabKeepsTheOldNameWhenCancelledBlankOrRepeated)
{
    struct Case
    {
        const char* what;
        const char* typed;  // replaces the whole name
        int endKey;
    };
    const Case cases[] = {
        {"escape", "renamed", WXK_ESCAPE},
        {"empty", "", WXK_RETURN},
        {"blank", "   ", WXK_RETURN},
        {"another page's name", "alpha", WXK_RETURN},
        {"another page's name with blanks", " alpha ", WXK_RETURN},
    };
    XFolderWindow* folder = NewDocumentWithPages(3);
    folder->GetProject()->RenamePage(0, "alpha");
    // The page is already shown before the double-clicks, so they record no switch and the undo
    // count can be taken ahead of them.
    folder->GetProject()->SwitchPage(1);
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    XCmdManager& history = folder->GetProject()->GetHistory();
    wxUIActionSimulator input;
    for (const Case& c : cases) {
        ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(tabs, 1, 14)) == tabs; })) << c.what;
        const int steps = history.GetUndoCount();
        input.MouseMove(OnTab(tabs, 1, 14));
        DoubleClickAfterAPause(input);
        ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 1 && tabs->GetEditor()->HasFocus(); })) << c.what;
        tabs->GetEditor()->SelectAll();
        if (*c.typed != '\0') {
            input.Text(c.typed);
        } else {
            // Typing an empty string would send no key; Backspace deletes the selected name
            // instead.
            input.Char(WXK_BACK);
        }
        // Keys arrive one by one, so the end key waits until the whole text is in the editor.
        ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->GetValue() == wxString(c.typed); }))
            << c.what << ": " << tabs->GetEditor()->GetValue();
        input.Char(c.endKey);
        ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; })) << c.what;
        // The keyboard goes back to the page.
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == folder->GetShownPageWindow()->GetCanvas(); }))
            << c.what;
        // The next double-click must not join this one's clicks.
        WaitFor([] { return false; }, 600);
        EXPECT_EQ(XString("第2页"), folder->GetProject()->GetPage(1)->GetName()) << c.what;
        EXPECT_EQ(XString("第2页"), tabs->GetTab(1)->text) << c.what;
        // A refused name must not leave even a step that changes nothing.
        EXPECT_EQ(steps, history.GetUndoCount()) << c.what;
    }
}
} // namespace
