// The folder window as a view of a document: tabs and page windows following the project's pages, page windows
// made only when a page is first shown, the current controller following the shown page, and the user's clicks,
// renames and page menu becoming steps of the document's own history.
#include "widgets/XFolderWindow.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <map>
#include <memory>
#include <string>

namespace
{
// One open document: a project of pages and the folder window that shows it, in the test's frame.
struct XDocument
{
    // The project exists before the folder window that is built on it, and the window keeps
    // following that project through its raw pointer.
    XDocument(wxFrame* frame, wxSizer* sizer, int pages) : project(XProject::NewDocument())
    {
        // A new project already holds one page, so the loop starts at 1: pages = 3 adds two pages
        // and pages = 1 adds none.
        for (int i = 1; i < pages; ++i) {
            project->AddPage();
        }
        // Adding a page also shows it, so the first page is shown again before the folder window
        // is built. Without this the window would open on the last page, and the tests that expect
        // page 0 to be the only one with a window would fail.
        project->SwitchPage(0);
        folder = new XFolderWindow(frame, project.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN,
                                   "panel");
        // Both documents go into the same horizontal sizer with equal proportion, so they stand
        // side by side in one frame.
        sizer->Add(folder, 1, wxEXPAND);
    }

    XCmdManager& History() const { return project->GetHistory(); }
    XPageWindow* Shown() const { return folder->GetShownPageWindow(); }

    // The tab texts, the selected one in brackets.
    std::string Tabs() const
    {
        std::string out;
        XFolderTabCtrl* tabs = folder->GetTabCtrl();
        for (int i = 0; i < tabs->GetCount(); ++i) {
            const std::string name = tabs->GetTab(i)->text.CStr();
            // The space goes before every name but the first. With three pages and the first shown
            // this gives "[第1页] 第2页 第3页".
            out += (out.empty() ? "" : " ") + (i == tabs->GetSelection() ? "[" + name + "]" : name);
        }
        return out;
    }

    // The page names as the project holds them, in the same form.
    std::string Pages() const
    {
        // Names and shown index come from the project alone. Comparing this string with Tabs()
        // therefore checks the number, order, names and selection of the tabs in one step.
        std::string out;
        for (int i = 0; i < project->GetPageCount(); ++i) {
            const std::string name = project->GetPage(i)->GetName().CStr();
            out += (out.empty() ? "" : " ") + (i == project->GetShownPage() ? "[" + name + "]" : name);
        }
        return out;
    }

    int WindowCount() const
    {
        int count = 0;
        for (int i = 0; i < project->GetPageCount(); ++i) {
            // A page that has not been shown yet has no window, and the folder window answers null
            // for it.
            count += folder->GetPageWindow(i) != nullptr ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<XProject> project;  // outlives the folder window, which the frame destroys first
    XFolderWindow* folder;              // child of the frame
};

// Two documents share the frame: a with three pages, b with one. The second is there to show that
// work on one document leaves the other's pages and history alone.
class FolderWindowPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(900, 600));
        sizer = new wxBoxSizer(wxHORIZONTAL);
        frame->SetSizer(sizer);
        a = std::make_unique<XDocument>(frame, sizer, 3);
        b = std::make_unique<XDocument>(frame, sizer, 1);
        frame->Show();
        // Runs the sizer at once, so the windows get their sizes without waiting for a size event.
        frame->Layout();
    }
    void TearDown() override
    {
        // The views go before the documents they follow.
        delete frame;
        // One idle pass handles events still pending and deletes objects scheduled for
        // destruction, so nothing is carried over into the next test.
        wxTheApp->ProcessIdle();
    }

    // Counts the destruction of `window` under `name`.
    void CountDestruction(wxWindow* window, const std::string& name)
    {
        // Destroy events travel up to parent windows, so the death of a child of the window also
        // arrives here. Comparing the event's object keeps those out of the count, and Skip lets
        // other handlers see the event.
        window->Bind(wxEVT_DESTROY, [this, window, name](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == window) {
                ++destroyed[name];
            }
            event.Skip();
        });
    }

    // A left press on tab `index` of `document`'s strip, as the toolkit delivers it.
    static void Click(XDocument& document, int index)
    {
        XFolderTabCtrl* tabs = document.folder->GetTabCtrl();
        const wxRect r = tabs->GetTab(index)->rect;
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        // Tab rectangles are measured along the unscrolled strip, while a mouse position is
        // relative to the visible part. A tab at x = 50 in a strip scrolled by 8 is pressed at 50
        // + 12 - 8 = 54.
        press.m_x = r.x + 12 - tabs->GetScrollOffset();
        press.m_y = 3;
        // ProcessEvent runs the handlers before it returns, so a test can check the result right
        // after Click.
        tabs->GetEventHandler()->ProcessEvent(press);
    }

    // The current controller is shared by all documents through the one edit context, so either
    // document's window may hold it.
    static XCanvasController* Current() { return XEditContext::Get().GetCurrentController(); }

    wxFrame* frame = nullptr;  // deleted by TearDown
    wxBoxSizer* sizer = nullptr;
    std::unique_ptr<XDocument> a;
    std::unique_ptr<XDocument> b;
    // Looking up a name that was never counted gives 0.
    std::map<std::string, int> destroyed;
};

TEST_F(FolderWindowPages, MakesAPageWindowOnlyWhenThePageIsFirstShown)
{
    EXPECT_EQ("[第1页] 第2页 第3页", a->Tabs());
    EXPECT_EQ(1, a->WindowCount());
    ASSERT_NE(nullptr, a->folder->GetPageWindow(0));
    // Asking for a window does not make one: the page stays without a window until it is shown.
    EXPECT_EQ(nullptr, a->folder->GetPageWindow(1));
    EXPECT_EQ(a->project->GetPage(0), a->Shown()->GetPage());

    a->project->SwitchPage(2);
    // Only pages 0 and 2 have been shown by now; page 1 was skipped and still has no window.
    EXPECT_EQ(2, a->WindowCount());
    XPageWindow* third = a->folder->GetPageWindow(2);
    a->project->SwitchPage(0);
    a->project->SwitchPage(2);
    EXPECT_EQ(third, a->Shown());  // made once, kept while the page is in the document
    EXPECT_EQ(2, a->WindowCount());
}

// The steps form a chain, each acting on the pages the one before it left. Starting from three
// pages, the document has four after "redo add", three after "delete first", four again after its
// undo, and three after "delete last". Adding, removing or moving a step shifts the indexes used
// by later ones.
TEST_F(FolderWindowPages, TabsWindowsAndTheCurrentControllerFollowTheProject)
{
    struct Step
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each step gets
        // only the project, so the folder window can learn of the change from the document alone.
        void (*act)(XProject&);
    };
    const Step steps[] = {
        {"add", [](XProject& p) { p.AddPage(); }},
        {"undo add", [](XProject& p) { p.GetHistory().Undo(); }},
        {"redo add", [](XProject& p) { p.GetHistory().Redo(); }},
        {"show first", [](XProject& p) { p.SwitchPage(0); }},
        {"delete first", [](XProject& p) { p.DeletePage(0); }},
        {"undo delete", [](XProject& p) { p.GetHistory().Undo(); }},
        {"rename", [](XProject& p) { p.RenamePage(1, "平面图"); }},
        {"delete last", [](XProject& p) {
             // Page 3 is the last of four here. It is shown first so that the page being deleted
             // is the shown one, and the view has to move to another page.
             p.SwitchPage(3);
             p.DeletePage(3);
         }},
        {"reorder", [](XProject& p) {
             // One entry for each of the three pages left at this point. With 2, 0, 1 no page
             // keeps its place.
             XArray<int> order;
             order.Append(2);
             order.Append(0);
             order.Append(1);
             p.ReorderPages(order);
         }},
        {"undo reorder", [](XProject& p) { p.GetHistory().Undo(); }},
    };
    for (const Step& step : steps) {
        step.act(*a->project);
        EXPECT_EQ(a->Pages(), a->Tabs()) << step.what;
        // Stops the test here, since the checks below use the shown window.
        ASSERT_NE(nullptr, a->Shown()) << step.what;
        EXPECT_EQ(a->project->GetPage(a->project->GetShownPage()), a->Shown()->GetPage()) << step.what;
        EXPECT_TRUE(a->Shown()->IsShown()) << step.what;
        EXPECT_EQ(a->Shown()->GetCanvas()->GetController(), Current()) << step.what;
        // Among the windows made so far, only that of the shown page may be visible. Pages without
        // a window are passed over.
        for (int i = 0; i < a->project->GetPageCount(); ++i) {
            if (XPageWindow* window = a->folder->GetPageWindow(i)) {
                EXPECT_EQ(window == a->Shown(), window->IsShown()) << step.what << " " << i;
            }
        }
    }
}

TEST_F(FolderWindowPages, APageLeavingTheDocumentTakesItsWindowAndUndoMakesANewOne)
{
    XPageWindow* first = a->Shown();
    CountDestruction(first, "first");
    a->project->DeletePage(0);
    // The count is read straight after the deletion, without an idle pass, so the window must be
    // gone when DeletePage returns. The pointer in first must not be used from here on.
    EXPECT_EQ(1, destroyed["first"]);
    EXPECT_EQ(2, a->project->GetPageCount());

    a->History().Undo();
    EXPECT_EQ("[第1页] 第2页 第3页", a->Tabs());
    ASSERT_NE(nullptr, a->Shown());
    EXPECT_EQ(a->project->GetPage(0), a->Shown()->GetPage());
    EXPECT_EQ(a->Shown()->GetCanvas()->GetController(), Current());
}

TEST_F(FolderWindowPages, ClicksAndRenamesOnTheTabsAreStepsOfTheirOwnDocumentsHistory)
{
    // Makes the other document's controller current first. The click below must still go into a's
    // history, which shows that the steps follow the tab strip's own document and not the current
    // controller.
    XEditContext::Get().SetCurrentController(b->Shown()->GetCanvas()->GetController());
    // Setting up the documents may have recorded steps already, so the checks compare with these
    // counts and not with zero.
    const int aSteps = a->History().GetUndoCount();
    const int bSteps = b->History().GetUndoCount();

    Click(*a, 1);
    EXPECT_EQ("第1页 [第2页] 第3页", a->Pages());
    EXPECT_EQ(a->Pages(), a->Tabs());
    EXPECT_EQ(aSteps + 1, a->History().GetUndoCount());
    EXPECT_EQ(bSteps, b->History().GetUndoCount());
    EXPECT_EQ(a->Shown()->GetCanvas()->GetController(), Current());

    // Text set on the tab strip has to reach the page's name in the project and add exactly one
    // step.
    a->folder->GetTabCtrl()->SetTabText(0, "平面图", true);
    EXPECT_EQ("平面图 [第2页] 第3页", a->Pages());
    EXPECT_EQ(aSteps + 2, a->History().GetUndoCount());

    // The first undo takes back the rename, the second the change of page.
    a->History().Undo();
    a->History().Undo();
    EXPECT_EQ("[第1页] 第2页 第3页", a->Tabs());
    EXPECT_EQ(a->Pages(), a->Tabs());
}

TEST_F(FolderWindowPages, ClickingTheShownTabOrRenamingToTheSameNameRecordsNothing)
{
    const int steps = a->History().GetUndoCount();
    Click(*a, 0);
    // Page 0 is already shown and already has this name, so neither action changes the document.
    a->folder->GetTabCtrl()->SetTabText(0, "第1页", true);
    EXPECT_EQ(steps, a->History().GetUndoCount());
}

TEST_F(FolderWindowPages, ThePageMenuWorksOnTheShownPageOfItsDocument)
{
    for (int pages : {1, 2}) {
        // The menu belongs to the caller, as it is attached to no window or menu bar. It depends
        // only on the page count: with one page there is nothing to delete or reorder.
        std::unique_ptr<wxMenu> menu(XFolderWindow::CreatePageMenu(pages));
        EXPECT_TRUE(menu->IsEnabled(XFolderWindow::idAddPage));
        EXPECT_EQ(pages > 1, menu->IsEnabled(XFolderWindow::idDeletePage));
        EXPECT_TRUE(menu->IsEnabled(XFolderWindow::idRenamePage));
        EXPECT_EQ(pages > 1, menu->IsEnabled(XFolderWindow::idReorderPages));
        EXPECT_EQ(wxString::FromUTF8("添加新页面(&A)"), menu->GetLabel(XFolderWindow::idAddPage));
    }

    XFolderTabCtrl* tabs = a->folder->GetTabCtrl();
    const wxRect r = tabs->GetTab(2)->rect;
    // SelectPageTabAt takes screen coordinates, shows the page whose tab is hit and returns its
    // index. A point past the last tab gives -1, as the check two lines below shows.
    EXPECT_EQ(2, a->folder->SelectPageTabAt(tabs->ClientToScreen(wxPoint(r.x + 12 - tabs->GetScrollOffset(), 3))));
    EXPECT_EQ("第1页 第2页 [第3页]", a->Pages());
    EXPECT_EQ(-1, a->folder->SelectPageTabAt(tabs->ClientToScreen(wxPoint(tabs->GetClientSize().x - 2, 3))));

    a->folder->RunPageCommand(XFolderWindow::idDeletePage);
    // Deleting the shown last page shows the one before it. The page added next gets the freed
    // name 第3页 again.
    EXPECT_EQ("第1页 [第2页]", a->Pages());
    a->folder->RunPageCommand(XFolderWindow::idAddPage);
    EXPECT_EQ("第1页 第2页 [第3页]", a->Pages());
    a->folder->RunPageCommand(XFolderWindow::idRenamePage);
    // The rename command only opens the tab's editor, here on tab 2, and EndRename closes it
    // before the test goes on.
    EXPECT_EQ(2, tabs->GetEditing());
    tabs->EndRename();
    b->folder->RunPageCommand(XFolderWindow::idDeletePage);  // the last page stays
    EXPECT_EQ(1, b->project->GetPageCount());
}

TEST_F(FolderWindowPages, TheDocumentOutlivesItsViewAndKeepsWhereItsPagesWereScrolled)
{
    // A new page is first scrolled to its paper once it is on the screen at idle time.
    for (int i = 0; i < 200 && !a->project->GetPage(0)->HasScrollPosition(); ++i) {
        // Lets the event loop run until the page has its first scroll position, for at most 200
        // rounds of 10 ms, about two seconds. Scrolling earlier could be undone by that first
        // positioning.
        wxYield();
        wxMilliSleep(10);
    }
    ASSERT_TRUE(a->project->GetPage(0)->HasScrollPosition());
    a->Shown()->Scroll(120, 340);
    const XPage::Geometry before = a->project->GetPage(0)->GetGeometry();
    EXPECT_EQ(340, before.scrollY);

    a->folder->Destroy();
    wxTheApp->ProcessIdle();
    // The destroyed view's controller must no longer be current; no controller at all or that of
    // the other document is accepted.
    EXPECT_TRUE(Current() == nullptr || Current() == b->Shown()->GetCanvas()->GetController());
    a->project->AddPage();  // nobody listens any more
    EXPECT_EQ(4, a->project->GetPageCount());
    // The scroll position is kept in the page, so it is still there after the window that set it
    // is gone.
    EXPECT_EQ(340, a->project->GetPage(0)->GetGeometry().scrollY);
}
} // namespace
