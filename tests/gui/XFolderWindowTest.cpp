#include "GuiTestSupport.h"

#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderTabListener.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
class RecordingListener : public XFolderTabListener
{
public:
    void OnTabSwitched(XFolderTabCtrl*, int before, int after) override { switches.push_back({before, after}); }
    void OnTabRenamed(XFolderTabCtrl*, int index, const XString&, const XString& newText) override
    {
        renames.push_back(newText.CStr());
    }
    std::vector<std::pair<int, int>> switches;
    std::vector<std::string> renames;
};

// A document's folder window with three pages, in a frame of its own over the main frame.
class FolderWindowInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Folder window", wxPoint(80, 80), wxSize(640, 420));
        folder = new XFolderWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN, "panel");
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(folder, 1, wxEXPAND);
        frame->SetSizer(sizer);
        folder->SetTabListener(&listener);
        for (const char* name : {"Sheet one", "Sheet two", "Sheet three"}) {
            XPageWindow* page = new XPageWindow(folder);
            page->SetPageName(name);
            folder->AddPage(name, page);
        }
        frame->Show();
        frame->Raise();
        tabs = folder->GetTabCtrl();
        ASSERT_TRUE(WaitFor([&] { return tabs->IsShownOnScreen() && tabs->GetClientSize().x > 300; }));
        // The server must have placed the frame before the pointer is aimed at a tab.
        ASSERT_TRUE(WaitFor([&] { return wxFindWindowAtPoint(OnTab(0, 12)) == tabs; }));
    }

    void TearDown() override
    {
        folder->SetTabListener(nullptr);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Screen point inside tab `index`, `dx` pixels right of its left edge as drawn.
    wxPoint OnTab(int index, int dx) const
    {
        const wxRect r = tabs->GetTab(index)->rect;
        return tabs->ClientToScreen(wxPoint(r.x - tabs->GetScrollOffset() + dx, r.height / 2));
    }
    std::string PageName(int index) const
    {
        return dynamic_cast<XPageWindow*>(folder->GetPage(index))->GetPageName().CStr();
    }

    wxFrame* frame = nullptr;          // destroyed by TearDown
    XFolderWindow* folder = nullptr;   // child of the frame
    XFolderTabCtrl* tabs = nullptr;    // in the folder window's strip
    RecordingListener listener;
    wxUIActionSimulator input;
};

TEST_F(FolderWindowInput, ClickingATabShowsItsPage)
{
    ASSERT_EQ(2, folder->GetSelection());
    input.MouseMove(OnTab(0, 12));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return !listener.switches.empty(); }));
    EXPECT_EQ(0, folder->GetSelection());
    EXPECT_TRUE(folder->GetPage(0)->IsShown());
    EXPECT_FALSE(folder->GetPage(2)->IsShown());
    EXPECT_EQ(std::make_pair(2, 0), listener.switches[0]);
}

TEST_F(FolderWindowInput, DoubleClickRenamesTheTabInPlace)
{
    input.MouseMove(OnTab(1, 14));
    input.MouseDblClick();
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 1 && tabs->GetEditor()->IsShown(); }));
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->HasFocus(); }));
    EXPECT_EQ("Sheet two", tabs->GetEditor()->GetValue());

    input.Text(" b");
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditor()->GetValue() == "Sheet two b"; }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));

    EXPECT_EQ("Sheet two b", tabs->GetTab(1)->text);
    EXPECT_EQ("Sheet two b", PageName(1));
    EXPECT_EQ(std::vector<std::string>{"Sheet two b"}, listener.renames);
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderWindowInput, ClickOnThePageEndsTheRenameWithoutChange)
{
    input.MouseMove(OnTab(2, 14));
    input.MouseDblClick();
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == 2; }));

    // Leave the strip for the page above it, then click there.
    const wxPoint page = folder->GetSelectedPage()->GetScreenRect().GetPosition() + wxPoint(100, 100);
    input.MouseMove(page);
    // Leaving the strip while renaming makes it hold the mouse, so that the click ends the rename.
    ASSERT_TRUE(WaitFor([&] { return tabs->HasCapture(); }));
    input.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return tabs->GetEditing() == -1; }));
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_FALSE(tabs->HasCapture());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_EQ("Sheet three", tabs->GetTab(2)->text);
    EXPECT_EQ("Sheet three", PageName(2));
}
} // namespace
