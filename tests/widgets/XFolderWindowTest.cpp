#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderTabListener.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace
{
class FolderWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "folder", wxDefaultPosition, wxSize(600, 400));
        folder = new XFolderWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN, "panel");
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(folder, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    wxWindow* NewPage() { return new wxWindow(folder, wxID_ANY); }

    void AddThree()
    {
        for (const char* name : {"Sheet one", "Sheet two", "Sheet three"}) {
            pages.push_back(NewPage());
            folder->AddPage(name, pages.back());
        }
        frame->Layout();
    }

    // The toolkit asks the folder window whether each scroll button is enabled, as it does when idle.
    bool Enabled(int id)
    {
        folder->GetScrollButtons()->UpdateWindowUI();
        return folder->GetScrollButtons()->GetToolEnabled(id);
    }

    void Click(int id)
    {
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(folder->GetScrollButtons());
        folder->GetScrollButtons()->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;          // destroyed by TearDown
    XFolderWindow* folder = nullptr;   // child of the frame
    std::vector<wxWindow*> pages;      // children of the folder window
};

TEST_F(FolderWindow, HasNoStripUntilTheFirstPage)
{
    EXPECT_EQ(nullptr, folder->GetTabCtrl());
    EXPECT_EQ(0, folder->GetPageCount());
    EXPECT_EQ(-1, folder->GetSelection());
    EXPECT_EQ(nullptr, folder->GetSelectedPage());
    EXPECT_EQ(wxString("XFolderWindow"), folder->GetClassInfo()->GetClassName());
}

TEST_F(FolderWindow, ShowsOnlyTheLastAddedPageAboveTheStrip)
{
    AddThree();
    ASSERT_NE(nullptr, folder->GetTabCtrl());
    EXPECT_EQ(3, folder->GetPageCount());
    EXPECT_EQ(2, folder->GetSelection());
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_FALSE(pages[1]->IsShown());
    EXPECT_TRUE(pages[2]->IsShown());

    const wxRect page = pages[2]->GetRect();
    const wxRect strip = folder->GetTabCtrl()->GetParent()->GetRect();
    EXPECT_EQ(page.GetBottom() + 1, strip.y);
    EXPECT_EQ(folder->GetClientSize().y, strip.GetBottom() + 1);
    EXPECT_EQ(folder->GetClientSize().x, page.width);
    EXPECT_GT(page.height, 200);
    EXPECT_EQ("Sheet two", folder->GetTabCtrl()->GetTab(1)->text);

    folder->SetSelection(0);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_FALSE(pages[2]->IsShown());
    EXPECT_EQ(pages[0]->GetRect(), page);
}

TEST_F(FolderWindow, StripHoldsFourScrollButtonsWithTheirTips)
{
    AddThree();
    wxToolBar* buttons = folder->GetScrollButtons();
    ASSERT_NE(nullptr, buttons);
    EXPECT_EQ(4, buttons->GetToolsCount());
    EXPECT_EQ(wxString::FromUTF8("第一页"), buttons->GetToolShortHelp(XFolderWindow::idFirstPage));
    EXPECT_EQ(wxString::FromUTF8("前一页"), buttons->GetToolShortHelp(XFolderWindow::idPreviousPage));
    EXPECT_EQ(wxString::FromUTF8("下一页"), buttons->GetToolShortHelp(XFolderWindow::idNextPage));
    EXPECT_EQ(wxString::FromUTF8("最后一页"), buttons->GetToolShortHelp(XFolderWindow::idLastPage));
    EXPECT_EQ("toolbar", buttons->GetName());
}

TEST_F(FolderWindow, ScrollButtonsAreDisabledWhileEveryTabIsVisible)
{
    AddThree();
    EXPECT_FALSE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idPreviousPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idNextPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idLastPage));
}

TEST_F(FolderWindow, ScrollButtonsScrollTheStripAndFollowTheirEnableRules)
{
    AddThree();
    folder->SetSelection(0);
    frame->SetSize(wxSize(folder->GetScrollButtons()->GetSize().x + 120, 400));
    frame->Layout();
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    ASSERT_EQ(0, tabs->GetScrollOffset());
    EXPECT_FALSE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idPreviousPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idNextPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idLastPage));

    Click(XFolderWindow::idNextPage);
    EXPECT_EQ(8, tabs->GetScrollOffset());
    EXPECT_TRUE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idPreviousPage));

    Click(XFolderWindow::idLastPage);
    const XFolderTab* last = tabs->GetTab(2);
    EXPECT_EQ(last->rect.x + last->rect.width - tabs->GetClientSize().x, tabs->GetScrollOffset());
    EXPECT_FALSE(Enabled(XFolderWindow::idNextPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idLastPage));

    Click(XFolderWindow::idPreviousPage);
    EXPECT_EQ(last->rect.x + last->rect.width - tabs->GetClientSize().x - 8, tabs->GetScrollOffset());
    Click(XFolderWindow::idFirstPage);
    EXPECT_EQ(0, tabs->GetScrollOffset());
    // The buttons scroll the strip only; the shown page stays.
    EXPECT_EQ(0, folder->GetSelection());
}

TEST_F(FolderWindow, RemovedPageStaysAliveHiddenAndCanComeBack)
{
    AddThree();
    folder->RemovePage(pages[2]);
    EXPECT_EQ(2, folder->GetPageCount());
    EXPECT_FALSE(pages[2]->IsShown());
    EXPECT_EQ(nullptr, pages[2]->GetContainingSizer());
    EXPECT_EQ(pages[2], folder->FindWindow(pages[2]->GetId()));
    EXPECT_NE(nullptr, folder->GetSelectedPage());
    EXPECT_TRUE(folder->GetSelectedPage()->IsShown());

    EXPECT_EQ(0, folder->InsertPage(0, "Sheet three", pages[2]));
    EXPECT_EQ(3, folder->GetPageCount());
    EXPECT_EQ(0, folder->GetSelection());
    EXPECT_TRUE(pages[2]->IsShown());
    EXPECT_FALSE(pages[1]->IsShown());
    EXPECT_EQ(pages[2], folder->GetPage(0));
}

TEST_F(FolderWindow, RefusesPagesItCannotHold)
{
    EXPECT_EQ(-1, folder->AddPage("none", nullptr));
    wxWindow* stranger = new wxWindow(frame, wxID_ANY);
    EXPECT_EQ(-1, folder->AddPage("stranger", stranger));
    EXPECT_EQ(0, folder->GetPageCount());

    AddThree();
    EXPECT_EQ(1, folder->AddPage("again", pages[1]));
    EXPECT_EQ(3, folder->GetPageCount());
    EXPECT_EQ("Sheet two", folder->GetTabCtrl()->GetTab(1)->text);
}

class CountingListener : public XFolderTabListener
{
public:
    void OnTabSwitched(XFolderTabCtrl*, int, int) override { ++switches; }
    void OnTabRenamed(XFolderTabCtrl*, int, const XString&, const XString&) override { ++renames; }
    int switches = 0;
    int renames = 0;
};

TEST_F(FolderWindow, TellsItsTabListenerOfClicksAndStillShowsTheClickedPage)
{
    CountingListener listener;
    folder->SetTabListener(&listener);
    AddThree();
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    const wxRect r = tabs->GetTab(0)->rect;
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = r.x + 10 - tabs->GetScrollOffset();
    press.m_y = 3;
    tabs->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(0, folder->GetSelection());
    EXPECT_EQ(1, listener.switches);
    EXPECT_TRUE(pages[0]->IsShown());
    EXPECT_FALSE(pages[2]->IsShown());
    folder->SetTabListener(nullptr);
}

TEST_F(FolderWindow, PagesFollowTheirTabsWhenTabsMove)
{
    AddThree();
    folder->SetSelection(1);
    folder->MovePageTab(1, 7);
    folder->MovePageTab(0, 1);
    const wxWindow* expected[] = {pages[2], pages[0], pages[1]};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i], folder->GetPage(i)) << i;
    }
    EXPECT_EQ("Sheet three", folder->GetTabCtrl()->GetTab(0)->text);
    EXPECT_EQ("Sheet one", folder->GetTabCtrl()->GetTab(1)->text);
    EXPECT_EQ(2, folder->GetSelection());
    EXPECT_EQ(pages[1], folder->GetSelectedPage());
    EXPECT_TRUE(pages[1]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown());
    EXPECT_FALSE(pages[2]->IsShown());
}

// The page learns its name from the folder window, whether the history or an outside listener hears of renames.
TEST_F(FolderWindow, RenamingATabNamesItsPage)
{
    CountingListener outside;
    for (XFolderTabListener* listener : {static_cast<XFolderTabListener*>(nullptr),
                                         static_cast<XFolderTabListener*>(&outside)}) {
        folder->SetTabListener(listener);
        XPageWindow* page = new XPageWindow(folder);
        page->SetPageName("Plan");
        const int index = folder->AddPage("Plan", page);
        XFolderTabCtrl* tabs = folder->GetTabCtrl();

        tabs->BeginRename(index);
        tabs->GetEditor()->ChangeValue(wxString::FromUTF8("平面图"));
        tabs->EndRename();
        EXPECT_EQ(XString("平面图"), page->GetPageName());
        EXPECT_EQ(XString("平面图"), tabs->GetTab(index)->text);

        // Undo and redo rename through the page host.
        folder->SetPageName(index, "Plan");
        EXPECT_EQ(XString("Plan"), page->GetPageName());
        EXPECT_EQ(XString("Plan"), tabs->GetTab(index)->text);
    }
    EXPECT_EQ(1, outside.renames);
    folder->SetTabListener(nullptr);
}
} // namespace
