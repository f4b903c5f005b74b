/*
 * Checks the layout of the folder window and the four buttons that scroll its strip of tabs. Each
 * test builds a project of three named pages, opens a folder window on it in a frame of its own,
 * and reads back rectangles, selection and button states. The helpers drive the toolbar without a
 * mouse: one forces the update that enables or disables the buttons, the other sends a button's
 * command. The project must outlive the frame, so the frame is deleted in TearDown while the
 * project still exists.
 */
#include "widgets/XFolderWindow.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <memory>

namespace
{
// A folder window showing a document of three pages, in a frame of its own.
class FolderWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.reset(XProject::NewDocument());
        // Each added page becomes the shown one, so the folder window opens on page 2 and not on
        // page 0.
        project->AddPage();
        project->AddPage();
        for (int i = 0; i < 3; ++i) {
            project->RenamePage(i, names[i]);
        }
        frame = new wxFrame(nullptr, wxID_ANY, "folder", wxDefaultPosition, wxSize(600, 400));
        folder = new XFolderWindow(frame, project.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN,
                                   "panel");
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(folder, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
    }
    void TearDown() override
    {
        delete frame;
        wxTheApp->ProcessIdle();
    }

    // The toolkit asks the folder window whether each scroll button is enabled, as it does when idle.
    bool Enabled(int id)
    {
        // Sends the update events now instead of waiting for idle time. Without this the tool
        // state read below could be left over from before the last scroll or resize.
        folder->GetScrollButtons()->UpdateWindowUI();
        return folder->GetScrollButtons()->GetToolEnabled(id);
    }

    void Click(int id)
    {
        wxCommandEvent event(wxEVT_TOOL, id);
        // Names the toolbar as the source, as in a real click. The event is a command event, so it
        // goes up from the toolbar to its parents until a handler takes it.
        event.SetEventObject(folder->GetScrollButtons());
        folder->GetScrollButtons()->GetEventHandler()->ProcessEvent(event);
    }

    const char* const names[3] = {"Sheet one", "Sheet two", "Sheet three"};
    std::unique_ptr<XProject> project;  // outlives the frame's windows
    wxFrame* frame = nullptr;           // deleted by TearDown
    XFolderWindow* folder = nullptr;    // child of the frame
};

TEST_F(FolderWindow, ShowsTheShownPageAboveTheStripOfTabs)
{
    EXPECT_EQ(wxString("XFolderWindow"), folder->GetClassInfo()->GetClassName());
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    ASSERT_NE(nullptr, tabs);
    EXPECT_EQ(3, tabs->GetCount());
    EXPECT_EQ(2, tabs->GetSelection());
    EXPECT_EQ("Sheet two", tabs->GetTab(1)->text);

    XPageWindow* shown = folder->GetShownPageWindow();
    ASSERT_NE(nullptr, shown);
    const wxRect page = shown->GetRect();
    // The tab control is only a part of the strip; its parent window spans the strip, so that is
    // the one measured.
    const wxRect strip = tabs->GetParent()->GetRect();
    // GetBottom is the last row inside a rectangle, hence the + 1: a page ending at row 299 has
    // the strip starting at row 300. Together with the next check this leaves no gap between page,
    // strip and lower edge.
    EXPECT_EQ(page.GetBottom() + 1, strip.y);
    EXPECT_EQ(folder->GetClientSize().y, strip.GetBottom() + 1);
    EXPECT_EQ(folder->GetClientSize().x, page.width);
    EXPECT_GT(page.height, 200);

    project->SwitchPage(0);
    XPageWindow* first = folder->GetShownPageWindow();
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(shown->IsShown());
    // The window made for another page takes over exactly the place of the one now hidden.
    EXPECT_EQ(page, first->GetRect());
}

TEST_F(FolderWindow, StripHoldsFourScrollButtonsWithTheirTips)
{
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
    // The frame is 600 pixels wide and the three short tabs fit, so there is nothing to scroll in
    // either direction.
    EXPECT_FALSE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idPreviousPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idNextPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idLastPage));
}

TEST_F(FolderWindow, ScrollButtonsScrollTheStripAndFollowTheirEnableRules)
{
    project->SwitchPage(0);
    // Leaves at most 120 pixels beside the buttons, too few for the three tabs, so the strip can
    // scroll.
    frame->SetSize(wxSize(folder->GetScrollButtons()->GetSize().x + 120, 400));
    frame->Layout();
    XFolderTabCtrl* tabs = folder->GetTabCtrl();
    // The offsets expected below are counted from a strip at its start, so the test stops if it is
    // already scrolled.
    ASSERT_EQ(0, tabs->GetScrollOffset());
    EXPECT_FALSE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idPreviousPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idNextPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idLastPage));

    Click(XFolderWindow::idNextPage);
    // One press moves the strip by 8 pixels, which is enough to enable both buttons that lead
    // back.
    EXPECT_EQ(8, tabs->GetScrollOffset());
    EXPECT_TRUE(Enabled(XFolderWindow::idFirstPage));
    EXPECT_TRUE(Enabled(XFolderWindow::idPreviousPage));

    Click(XFolderWindow::idLastPage);
    const XFolderTab* last = tabs->GetTab(2);
    // At the end of the strip the last tab's right edge meets the right edge of the visible part.
    // If that tab ends at 260 and 110 pixels are visible, the offset is 260 - 110 = 150, and one
    // step back gives 142.
    EXPECT_EQ(last->rect.x + last->rect.width - tabs->GetClientSize().x, tabs->GetScrollOffset());
    EXPECT_FALSE(Enabled(XFolderWindow::idNextPage));
    EXPECT_FALSE(Enabled(XFolderWindow::idLastPage));

    Click(XFolderWindow::idPreviousPage);
    EXPECT_EQ(last->rect.x + last->rect.width - tabs->GetClientSize().x - 8, tabs->GetScrollOffset());
    Click(XFolderWindow::idFirstPage);
    EXPECT_EQ(0, tabs->GetScrollOffset());
    // The buttons scroll the strip only; the shown page stays.
    EXPECT_EQ(0, project->GetShownPage());
    EXPECT_EQ(0, tabs->GetSelection());
}
} // namespace
