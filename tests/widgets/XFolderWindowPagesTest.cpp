// The folder window as the host of a document's pages: page commands, the current controller following the
// shown page, switches and renames recorded in the owning document's history, and page lifetimes.
#include "widgets/XFolderWindow.h"

#include "document/XCmdPageAdd.h"
#include "document/XCmdPageDel.h"
#include "document/XCmdPageRename.h"
#include "document/XCmdPageSwitch.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <map>
#include <string>

namespace
{
class XNothingCmd : public XCommand
{
public:
    XNothingCmd() : XCommand(nullptr, "Nothing") {}
    void Redo() override {}
    void Undo() override {}
};

// One open document: a folder window showing a project, in a frame of its own.
struct XDocument
{
    XDocument(wxFrame* frame, wxSizer* sizer)
    {
        folder = new XFolderWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN, "panel");
        sizer->Add(folder, 1, wxEXPAND);
        project = new XProject;
        folder->SetProject(project);
    }

    // A page made as the main frame makes one: geometry, name, the project's history, a tab and membership.
    XPageWindow* NewPage(const char* name)
    {
        XPageWindow* page = new XPageWindow(folder);
        XPageWindow::Geometry g;
        g.virtualWidth = 1000;
        g.virtualHeight = 1000;
        g.pageWidth = 400;
        g.pageHeight = 500;
        g.originX = 100;
        g.originY = 100;
        g.scaleX = g.scaleY = 4.0;
        page->SetGeometry(g);
        page->SetPageName(name);
        page->GetController()->SetCmdManager(project->GetCmdManager());
        folder->AddPageTab(page, name);
        project->AddMember(page);
        return page;
    }

    // The user's Add page.
    XPageWindow* AddPage(const char* name)
    {
        XPageWindow* page = NewPage(name);
        History()->Add(new XCmdPageAdd(page->GetController(), project, folder, page));
        return page;
    }

    // The user's Delete page on the shown tab.
    void DeleteShownPage()
    {
        const int index = folder->GetShownPage();
        XProjectMember* page = folder->GetPageAt(index);
        auto* command = new XCmdPageDel(page->GetController(), project, folder, page, index);
        command->Redo();
        History()->Add(command);
    }

    XCmdManager* History() const { return project->GetCmdManager(); }
    XPageWindow* Shown() const { return dynamic_cast<XPageWindow*>(folder->GetSelectedPage()); }

    // The page names in tab order, the shown one in brackets; a tab whose text differs from its page's name
    // shows the text after a slash.
    std::string Tabs() const
    {
        std::string out;
        for (int i = 0; i < folder->GetPageCount(); ++i) {
            std::string name = folder->GetPageAt(i)->GetPageName().CStr();
            const std::string text = folder->GetTabCtrl()->GetTab(i)->text.CStr();
            if (text != name) {
                name += "/" + text;
            }
            out += (out.empty() ? "" : " ") + (i == folder->GetSelection() ? "[" + name + "]" : name);
        }
        return out;
    }

    XFolderWindow* folder;  // child of the frame
    XProject* project;      // deleted by the folder window when it goes, unless a test deletes it first
};

class FolderWindowPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(900, 600));
        sizer = new wxBoxSizer(wxHORIZONTAL);
        frame->SetSizer(sizer);
        a = new XDocument(frame, sizer);
        b = new XDocument(frame, sizer);
        frame->Show();
        frame->Layout();
    }
    void TearDown() override
    {
        delete a;
        delete b;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Counts the destruction of `window` under `name`.
    void CountDestruction(wxWindow* window, const std::string& name)
    {
        window->Bind(wxEVT_DESTROY, [this, window, name](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == window) {
                ++destroyed[name];
            }
            event.Skip();
        });
    }

    // A left press on tab `index` of `document`'s strip, as the toolkit delivers it.
    static void Click(XDocument* document, int index)
    {
        XFolderTabCtrl* tabs = document->folder->GetTabCtrl();
        const wxRect r = tabs->GetTab(index)->rect;
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = r.x + 12 - tabs->GetScrollOffset();
        press.m_y = 3;
        tabs->GetEventHandler()->ProcessEvent(press);
    }

    static XCanvasController* Current() { return XEditContext::Get().GetCurrentController(); }

    wxFrame* frame = nullptr;  // destroyed by TearDown
    wxBoxSizer* sizer = nullptr;
    XDocument* a = nullptr;
    XDocument* b = nullptr;
    std::map<std::string, int> destroyed;
};

TEST_F(FolderWindowPages, CurrentControllerFollowsTheShownPageThroughAddDeleteUndoAndRedo)
{
    a->NewPage("one");
    a->AddPage("two");
    a->AddPage("three");
    struct Step
    {
        const char* what;
        void (*act)(XDocument*);
        const char* tabs;
    };
    const Step steps[] = {
        {"added", [](XDocument*) {}, "one two [three]"},
        {"undo add", [](XDocument* d) { d->History()->Undo(); }, "one [two]"},
        {"redo add", [](XDocument* d) { d->History()->Redo(); }, "one two [three]"},
        {"show first", [](XDocument* d) { d->folder->ShowPage(0); }, "[one] two three"},
        {"delete first", [](XDocument* d) { d->DeleteShownPage(); }, "[two] three"},
        {"undo delete", [](XDocument* d) { d->History()->Undo(); }, "[one] two three"},
        {"redo delete", [](XDocument* d) { d->History()->Redo(); }, "[two] three"},
        {"undo both", [](XDocument* d) {
             d->History()->Undo();
             d->History()->Undo();
         }, "[one] two"},
    };
    for (const Step& step : steps) {
        step.act(a);
        EXPECT_EQ(step.tabs, a->Tabs()) << step.what;
        ASSERT_NE(nullptr, a->Shown()) << step.what;
        EXPECT_TRUE(a->Shown()->IsShown()) << step.what;
        EXPECT_EQ(a->Shown()->GetController(), Current()) << step.what;
        for (int i = 0; i < a->folder->GetPageCount(); ++i) {
            EXPECT_EQ(a->folder->GetPage(i) == a->Shown(), a->folder->GetPage(i)->IsShown()) << step.what;
        }
    }
}

TEST_F(FolderWindowPages, AnAddedPageThatWasUndoneIsDestroyedOnceWhenANewCommandComes)
{
    a->NewPage("one");
    XPageWindow* two = a->AddPage("two");
    const wxWindowID twoId = two->GetId();
    CountDestruction(two, "two");
    a->History()->Undo();
    EXPECT_FALSE(two->IsShown());
    EXPECT_EQ(0, destroyed["two"]);
    EXPECT_EQ(a->folder, two->GetParent());

    a->History()->Add(new XNothingCmd);
    EXPECT_EQ(1, destroyed["two"]);
    EXPECT_EQ(nullptr, a->folder->FindWindow(twoId));

    delete a;
    a = nullptr;
    EXPECT_EQ(1, destroyed["two"]);
}

TEST_F(FolderWindowPages, ADeletedPageBroughtBackByUndoOutlivesItsCommandAndGoesWithItsFolder)
{
    a->NewPage("one");
    XPageWindow* two = a->NewPage("two");
    CountDestruction(two, "two");
    a->DeleteShownPage();
    a->History()->Undo();
    a->History()->Add(new XNothingCmd);  // the delete command goes; the page has its tab again
    EXPECT_EQ(0, destroyed["two"]);
    EXPECT_EQ("one [two]", a->Tabs());
    EXPECT_EQ(two->GetController(), Current());

    a->DeleteShownPage();  // out again, and held only by the new command
    EXPECT_EQ(0, destroyed["two"]);
    a->folder->Destroy();  // the project, still set, goes first and lets go of the page
    EXPECT_EQ(1, destroyed["two"]);
    delete a;
    a = nullptr;
}

TEST_F(FolderWindowPages, ClosingTheDocumentDestroysEachPageOnce)
{
    XPageWindow* one = a->NewPage("one");
    XPageWindow* two = a->AddPage("two");
    XPageWindow* three = a->AddPage("three");
    CountDestruction(one, "one");
    CountDestruction(two, "two");
    CountDestruction(three, "three");
    a->DeleteShownPage();  // three: out, held by its add and its delete command
    a->History()->Undo();
    a->History()->Undo();  // three back, then out again through its add command
    a->folder->ShowPage(0);
    a->DeleteShownPage();  // one: out; the redo list goes and takes three with it
    EXPECT_EQ(1, destroyed["three"]);
    a->History()->Undo();
    a->History()->Undo();  // one back; two out
    delete a->project;     // as the main frame does before the tab closes
    a->folder->SetProject(nullptr);
    a->folder->Destroy();
    EXPECT_EQ(1, destroyed["one"]);
    EXPECT_EQ(1, destroyed["two"]);
    EXPECT_EQ(1, destroyed["three"]);
    EXPECT_EQ(nullptr, Current());
    delete a;
    a = nullptr;
}

TEST_F(FolderWindowPages, SwitchesAndRenamesGoToTheHistoryOfTheDocumentThatShowsTheTabs)
{
    a->NewPage("one");
    XPageWindow* aTwo = a->NewPage("two");
    XPageWindow* bOne = b->NewPage("other");
    XEditContext::Get().SetCurrentController(bOne->GetController());

    Click(a, 0);
    EXPECT_EQ("[one] two", a->Tabs());
    ASSERT_EQ(1, a->History()->GetUndoCount());
    EXPECT_TRUE(a->History()->GetLastCommand()->IsKindOf(XCmdPageSwitch::ClassInfo()));
    EXPECT_EQ(0, b->History()->GetUndoCount());
    EXPECT_EQ(a->Shown()->GetController(), Current());

    XEditContext::Get().SetCurrentController(bOne->GetController());
    a->folder->GetTabCtrl()->SetTabText(1, "deux", true);
    ASSERT_EQ(2, a->History()->GetUndoCount());
    EXPECT_TRUE(a->History()->GetLastCommand()->IsKindOf(XCmdPageRename::ClassInfo()));
    EXPECT_EQ(0, b->History()->GetUndoCount());
    EXPECT_EQ(XString("deux"), aTwo->GetPageName());

    // Undo takes the rename back, then the switch, which also makes the page shown again current.
    a->History()->Undo();
    EXPECT_EQ(XString("two"), aTwo->GetPageName());
    EXPECT_EQ("[one] two", a->Tabs());
    XEditContext::Get().SetCurrentController(bOne->GetController());
    a->History()->Undo();
    EXPECT_EQ("one [two]", a->Tabs());
    EXPECT_EQ(aTwo->GetController(), Current());
    a->History()->Redo();
    EXPECT_EQ("[one] two", a->Tabs());
    EXPECT_EQ(a->Shown()->GetController(), Current());
}

TEST_F(FolderWindowPages, ClickingTheShownTabOrRenamingToTheSameNameRecordsNothing)
{
    a->NewPage("one");
    a->NewPage("two");
    Click(a, 1);
    XFolderTabCtrl* tabs = a->folder->GetTabCtrl();
    tabs->BeginRename(1);
    tabs->EndRename();
    tabs->SetTabText(0, "one", true);
    EXPECT_EQ(0, a->History()->GetUndoCount());
}

TEST_F(FolderWindowPages, ANewPageIsUnmodifiedAndAddingOneModifiesTheDocumentUntilUndone)
{
    a->NewPage("one");
    EXPECT_FALSE(a->project->IsModified());
    a->AddPage("two");
    EXPECT_TRUE(a->project->IsModified());
    a->History()->Undo();
    EXPECT_FALSE(a->project->IsModified());
    a->History()->Redo();
    EXPECT_TRUE(a->project->IsModified());
}

TEST_F(FolderWindowPages, MovingATabKeepsTheShownPageShown)
{
    a->NewPage("one");
    a->NewPage("two");
    a->NewPage("three");
    a->folder->ShowPage(1);
    a->folder->MovePageTab(1, 2);
    EXPECT_EQ("one three [two]", a->Tabs());
    a->folder->MovePageTab(0, 2);
    EXPECT_EQ("three [two] one", a->Tabs());
    a->folder->MovePageTab(7, 0);
    EXPECT_EQ("three [two] one", a->Tabs());
}

TEST_F(FolderWindowPages, RefusesMembersThatAreNotItsWindows)
{
    a->NewPage("one");
    XPageWindow* stranger = b->NewPage("stranger");
    EXPECT_EQ(-1, a->folder->AddPageTab(stranger, "stranger"));
    EXPECT_EQ(-1, a->folder->IndexOfPage(stranger));
    EXPECT_EQ(1, stranger->GetRefCount());
    a->folder->RemovePageTab(stranger);
    EXPECT_EQ(0, b->folder->IndexOfPage(stranger));
}
} // namespace
