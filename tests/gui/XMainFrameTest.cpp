#include "GuiTestSupport.h"

#include "app/XMainFrame.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/statusbr.h>

namespace
{
TEST(MainFrame, AppearsOnTheScreenTitledQuorel)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("Quorel", frame->GetTitle());
    EXPECT_EQ("MainFrame", frame->GetName());
    ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));

    // The X server itself must know a mapped window of that name.
    std::string found;
    WaitFor([&] {
        found = CommandOutput("xdotool search --onlyvisible --name '^Quorel$' 2>/dev/null");
        return !found.empty();
    });
    EXPECT_FALSE(found.empty());
}

TEST(MainFrame, HasOneFieldStatusBarShowingIdleText)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(1, status->GetFieldsCount());
    EXPECT_EQ("status_line", status->GetName());
    EXPECT_EQ(wxString::FromUTF8("就绪"), status->GetStatusText(0));

    frame->ShowStatus(XString("拖动鼠标移动"));
    EXPECT_EQ(wxString::FromUTF8("拖动鼠标移动"), status->GetStatusText(0));
    frame->ShowStatus(XString());
    EXPECT_EQ("", status->GetStatusText(0));
}

// The interface's Chinese glyphs are taller than the default font's lines; a text drawn beyond the field was only
// partly wiped when the next text replaced it.
TEST(MainFrame, StatusTextsFitInsideTheirField)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(nullptr, status);
    wxRect field;
    ASSERT_TRUE(status->GetFieldRect(0, field));
    for (const char* text : {"就绪", "拖动鼠标移动所选择的图形", "Ágy"}) {
        int height = 0;
        status->GetTextExtent(wxString::FromUTF8(text), nullptr, &height);
        EXPECT_LE(height, field.height) << text;
    }
    EXPECT_LE(field.GetBottom(), status->GetClientSize().y);
}

// Smaller, the menu bar and the status bar would be given less than they need (toolkit warnings about negative
// sizes and invalid rectangles).
TEST(MainFrame, CannotBeMadeTooSmallForItsBars)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    const wxRect before = frame->GetRect();
    EXPECT_GE(frame->GetMinSize().x, 400);
    EXPECT_GE(frame->GetMinSize().y, 300);
    frame->SetSize(120, 60);
    EXPECT_GE(frame->GetSize().x, frame->GetMinSize().x);
    EXPECT_GE(frame->GetSize().y, frame->GetMinSize().y);
    frame->SetSize(before);
}

TEST(MainFrame, StartsWithEmptyDocumentsNotebookInTheCentre)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    wxAuiNotebook* notebook = frame->GetNotebook();
    ASSERT_NE(nullptr, notebook);
    EXPECT_EQ(0u, notebook->GetPageCount());
    wxAuiPaneInfo& pane = wxAuiManager::GetManager(frame)->GetPane("NoteBook");
    ASSERT_TRUE(pane.IsOk());
    EXPECT_EQ(notebook, pane.window);
    EXPECT_EQ(wxAUI_DOCK_CENTER, pane.dock_direction);
    EXPECT_TRUE(WaitFor([&] { return notebook->IsShownOnScreen() && notebook->GetSize().x > 100; }));
}

TEST(MainFrame, CarriesTheProgramIcon)
{
    XMainFrame* frame = MainFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_GE(frame->GetIcons().GetIconCount(), 3u);
    EXPECT_TRUE(frame->GetIcons().GetIcon(32).IsOk());
}
} // namespace
