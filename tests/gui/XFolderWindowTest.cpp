#include "GuiTestSupport.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCmdManager.h"
#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace
{
// A document of three pages shown by its folder window, in a frame of its own over the main frame.
class FolderWindowInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.reset(XProject::NewDocument());
        project->AddPage();
        project->AddPage();
        const char* const names[] = {"Sheet one", "Sheet two", "Sheet three"};
        for (int i = 0; i < 3; ++i) {
            project->RenamePage(i, names[i]);
        }
        steps = project->GetHistory().GetUndoCount();
        frame = new wxFrame(nullptr, wxID_ANY, "Folder window", wxPoint(80, 80), wxSize(640, 420));
        folder = new XFolderWindow(frame, project.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN,
                                   "panel");
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(folder, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Raise();
        tabs = folder->GetTabCtrl();
        ASSERT_TRUE(WaitFor([&] { return tabs->IsShownOnScreen() && tabs->GetClientSize().x > 300; }));
        // The server must have placed the frame before the pointer is aimed at a tab.
        ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(0, 12)) == tabs; }));
    }

    void TearDown() override
    {
        delete frame;
        wxTheApp->ProcessIdle();
    }

    // Screen point inside tab `index`, `dx` pixels right of its left edge as drawn.
    wxPoint OnTab(int index, int dx) const
    {
        const wxRect r = tabs->GetTab(index)->rect;
        return tabs->ClientToScreen(wxPoint(r.x - tabs->GetScrollOffset() + dx, r.height / 2));
    }
    std::string PageName(int index) const { return project->GetPage(index)->GetName().CStr(); }
    int NewSteps() const { return project->GetHistory().GetUndoCount() - steps; }

    std::unique_ptr<XProject> project;  // outlives the frame's windows
    int steps = 0;                      // in the history before the test's input
    wxFrame* frame = nullptr;           // deleted by TearDown
    XFolderWindow* folder = nullptr;    // child of the frame
    XFolderTabCtrl* tabs = nullptr;     // in the folder window's strip
    wxUIActionSimulator input;
};

TEST_F(FolderWindowInput, ClickingATabShowsItsPage)
{
    ASSERT_EQ(2, project->GetShownPage());
    XPageWindow* before = folder->GetShownPageWindow();
    input.MouseMove(OnTab(0, 12));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return NewSteps() > 0; }));
    EXPECT_EQ(1, NewSteps());
    EXPECT_EQ(0, project->GetShownPage());
    EXPECT_EQ(0, tabs->GetSelection());
    ASSERT_NE(nullptr, folder->GetPageWindow(0));
    EXPECT_TRUE(folder->GetPageWindow(0)->IsShown());
    EXPECT_FALSE(before->IsShown());
}

TEST_F(FolderWindowInput, DoubleClickRenamesTheTabInPlace)
{
    input.MouseMove(OnTab(1, 14));
    DoubleClickAfterAPause(input);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 1 && tabs->GetEditor()->IsShown(); }));
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->HasFocus(); }));
    EXPECT_EQ("Sheet two", tabs->GetEditor()->GetValue());

    input.Text(" b");
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->GetValue() == "Sheet two b"; }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));

    EXPECT_EQ("Sheet two b", tabs->GetTab(1)->text);
    EXPECT_EQ("Sheet two b", PageName(1));
    EXPECT_EQ(2, NewSteps());  // the double-click's first press showed the page
    EXPECT_EQ(1, project->GetShownPage());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderWindowInput, ClickOnThePageEndsTheRenameWithoutChange)
{
    input.MouseMove(OnTab(2, 14));
    DoubleClickAfterAPause(input);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 2; }));

    // Leave the strip for the page above it, then click there.
    const wxPoint page = folder->GetShownPageWindow()->GetScreenRect().GetPosition() + wxPoint(100, 100);
    input.MouseMove(page);
    // Leaving the strip while renaming makes it hold the mouse, so that the click ends the rename.
    ASSERT_TRUE(WaitFor([&] { return tabs->HasCapture(); }));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_FALSE(tabs->HasCapture());
    EXPECT_EQ(0, NewSteps());
    EXPECT_EQ("Sheet three", tabs->GetTab(2)->text);
    EXPECT_EQ("Sheet three", PageName(2));
}
} // namespace
