#include "widgets/XFolderTabCtrl.h"
#include "widgets/XFolderTabListener.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{
// Records what the strip reports for the undo history.
class RecordingListener : public XFolderTabListener
{
public:
    void OnTabSwitched(XFolderTabCtrl* tabs, int before, int after) override
    {
        switches.push_back({before, after});
    }
    void OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText) override
    {
        renames.push_back({index, oldText.CStr(), newText.CStr()});
    }

    struct Switch
    {
        int before, after;
    };
    struct Rename
    {
        int index;
        std::string oldText, newText;
    };
    std::vector<Switch> switches;
    std::vector<Rename> renames;
};

// A page that remembers the texts its tab-text-changed events carried.
class NamedPage : public wxWindow
{
public:
    explicit NamedPage(wxWindow* parent) : wxWindow(parent, wxID_ANY)
    {
        Bind(XEVT_TAB_TEXT_CHANGED, [this](wxCommandEvent& event) {
            const XString* text = static_cast<const XString*>(event.GetClientData());
            received.push_back(text ? text->CStr() : "<null>");
            eventStrings.push_back(event.GetString().ToStdString(wxConvUTF8));
        });
    }
    std::vector<std::string> received;
    std::vector<std::string> eventStrings;
};

class FolderTabCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxDefaultPosition, wxSize(500, 300));
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        for (int i = 0; i < 3; ++i) {
            pages[i] = new NamedPage(frame);
            sizer->Add(pages[i], 1, wxEXPAND);
        }
        tabs = new XFolderTabCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 24));
        sizer->Add(tabs, 0, wxEXPAND);
        frame->SetSizer(sizer);
        tabs->SetListener(&listener);
        tabs->AddTab("Alpha", pages[0]);
        tabs->AddTab("Beta", pages[1]);
        tabs->AddTab("Gamma", pages[2]);
        frame->Layout();
        // Shown, so that the strip can hold the mouse while renaming.
        frame->Show();
    }
    void TearDown() override
    {
        tabs->SetListener(nullptr);
        frame->Destroy();
    }

    // Sends a left press at client point (x, y) of the strip as the toolkit would.
    void Press(int x, int y)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(tabs);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = true;
        tabs->GetEventHandler()->ProcessEvent(event);
    }
    wxPoint Centre(int index) const
    {
        const wxRect r = tabs->GetTab(index)->rect;
        return wxPoint(r.x + r.width / 2 - tabs->GetScrollOffset(), r.height / 2);
    }
    int TextWidth(const char* text) const
    {
        int width = 0;
        tabs->GetTextExtent(wxString::FromUTF8(text), &width, nullptr, nullptr, nullptr, &tabs->GetNormalFont());
        return width;
    }

    wxFrame* frame = nullptr;         // destroyed by TearDown
    NamedPage* pages[3] = {};         // children of the frame
    XFolderTabCtrl* tabs = nullptr;   // child of the frame
    RecordingListener listener;
};

TEST_F(FolderTabCtrl, LaysTabsOutFromTheirTextsWithOverlap)
{
    const int alpha = TextWidth("Alpha");
    const int beta = TextWidth("Beta");
    EXPECT_EQ(0, tabs->GetTab(0)->rect.x);
    EXPECT_EQ(alpha + 28, tabs->GetTab(0)->rect.width);
    EXPECT_EQ(alpha + 20, tabs->GetTab(1)->rect.x);
    EXPECT_EQ(alpha + 20 + beta + 20, tabs->GetTab(2)->rect.x);
    EXPECT_EQ(tabs->GetClientSize().y + 1, tabs->GetTab(0)->rect.height);
    EXPECT_EQ(7, tabs->GetTab(0)->points[3].x - tabs->GetTab(1)->points[0].x);
}

TEST_F(FolderTabCtrl, IsRegisteredAndHasTheBoldFontForTheSelectedTab)
{
    EXPECT_EQ(wxString("XFolderTabCtrl"), tabs->GetClassInfo()->GetClassName());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, tabs->GetBoldFont().GetWeight());
    EXPECT_EQ(tabs->GetNormalFont().GetFaceName(), tabs->GetBoldFont().GetFaceName());
    EXPECT_NE(wxFONTWEIGHT_BOLD, tabs->GetNormalFont().GetWeight());
}

TEST_F(FolderTabCtrl, ClickingAnotherTabShowsItsPageAndReportsOneSwitch)
{
    ASSERT_EQ(0, tabs->GetSelection());
    const wxPoint at = Centre(2);
    Press(at.x, at.y);
    EXPECT_EQ(2, tabs->GetSelection());
    EXPECT_TRUE(pages[2]->IsShown());
    EXPECT_FALSE(pages[0]->IsShown());
    ASSERT_EQ(1u, listener.switches.size());
    EXPECT_EQ(0, listener.switches[0].before);
    EXPECT_EQ(2, listener.switches[0].after);
}

TEST_F(FolderTabCtrl, ClickingTheSelectedTabOrNoTabRecordsNothing)
{
    const wxPoint at = Centre(0);
    Press(at.x, at.y);
    Press(tabs->GetClientSize().x - 2, 3);
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_TRUE(listener.switches.empty());
}

TEST_F(FolderTabCtrl, SelectionOutsideTheTabsChangesNothing)
{
    EXPECT_EQ(-1, tabs->SetSelection(-1));
    EXPECT_EQ(0, tabs->SetSelection(0));
    EXPECT_EQ(-1, tabs->SetSelection(3));
    EXPECT_EQ(-1, tabs->SetSelection(-7));
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_EQ(nullptr, tabs->GetTab(3));
    EXPECT_EQ(nullptr, tabs->GetPage(-1));
    EXPECT_EQ(-1, tabs->IndexOf(frame));
}

TEST_F(FolderTabCtrl, RenamingToTheSameTextRecordsNothingAndSendsNoEvent)
{
    tabs->BeginRename(1);
    ASSERT_TRUE(tabs->GetEditor()->IsShown());
    EXPECT_EQ("Beta", tabs->GetEditor()->GetValue());
    tabs->EndRename();
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_TRUE(pages[1]->received.empty());
    EXPECT_EQ("Beta", tabs->GetTab(1)->text);
}

TEST_F(FolderTabCtrl, RenamingRecordsOnceAndTellsThePage)
{
    tabs->BeginRename(1);
    tabs->GetEditor()->ChangeValue(wxString::FromUTF8("第二页"));
    tabs->EndRename();
    ASSERT_EQ(1u, listener.renames.size());
    EXPECT_EQ(1, listener.renames[0].index);
    EXPECT_EQ("Beta", listener.renames[0].oldText);
    EXPECT_EQ("第二页", listener.renames[0].newText);
    EXPECT_EQ("第二页", tabs->GetTab(1)->text);
    ASSERT_EQ(1u, pages[1]->received.size());
    EXPECT_EQ("第二页", pages[1]->received[0]);
    EXPECT_EQ("第二页", pages[1]->eventStrings[0]);
    EXPECT_TRUE(pages[0]->received.empty());
    EXPECT_EQ(TextWidth("第二页") + 28, tabs->GetTab(1)->rect.width);
}

TEST_F(FolderTabCtrl, UndoAndRedoRenameWithoutRecording)
{
    tabs->SetTabText(2, "Delta", false);
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_EQ("Delta", tabs->GetTab(2)->text);
    ASSERT_EQ(1u, pages[2]->received.size());
    tabs->SetTabText(2, "Delta", false);
    tabs->SetTabText(7, "Nowhere", true);
    EXPECT_EQ(1u, pages[2]->received.size());
    EXPECT_TRUE(listener.renames.empty());
}

TEST_F(FolderTabCtrl, TabGrowsWithTheTextTypedButKeepsItsNameUntilTheEnd)
{
    tabs->BeginRename(0);
    const int before = tabs->GetTab(0)->rect.width;
    tabs->GetEditor()->SetValue("Alpha and a much longer name");
    EXPECT_GT(tabs->GetTab(0)->rect.width, before);
    EXPECT_EQ("Alpha", tabs->GetTab(0)->text);
    EXPECT_EQ(tabs->GetTab(0)->rect.x + tabs->GetTab(0)->rect.width - 8, tabs->GetTab(1)->rect.x);
    tabs->EndRename();
    EXPECT_EQ("Alpha and a much longer name", tabs->GetTab(0)->text);
}

TEST_F(FolderTabCtrl, EditorCoversTheTabWhereItIsDrawn)
{
    frame->SetSize(120, 300);
    frame->Layout();
    tabs->ScrollNext();
    tabs->ScrollNext();
    ASSERT_EQ(16, tabs->GetScrollOffset());
    tabs->BeginRename(1);
    const wxRect tab = tabs->GetTab(1)->rect;
    const wxRect editor = tabs->GetEditor()->GetRect();
    EXPECT_EQ(tab.x - 16 + 2, editor.x);
    EXPECT_EQ(tab.width - 4, editor.width);
    // The selected tab is edited in bold, others in the normal font.
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, tabs->GetEditor()->GetFont().GetWeight());
    tabs->EndRename();
    tabs->BeginRename(0);
    EXPECT_EQ(wxFONTWEIGHT_BOLD, tabs->GetEditor()->GetFont().GetWeight());
    tabs->EndRename();
}

TEST_F(FolderTabCtrl, ClickingAnotherTabEndsTheRename)
{
    tabs->BeginRename(0);
    tabs->GetEditor()->ChangeValue("First");
    const wxPoint at = Centre(1);
    Press(at.x, at.y);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_EQ("First", tabs->GetTab(0)->text);
    EXPECT_EQ(1, tabs->GetSelection());
    EXPECT_EQ(1u, listener.renames.size());
    EXPECT_EQ(1u, listener.switches.size());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderTabCtrl, ClickOutsideEveryTabEndsTheRename)
{
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Third");
    Press(5, -40);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_EQ("Third", tabs->GetTab(2)->text);
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_TRUE(listener.switches.empty());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderTabCtrl, DoubleClickStartsRenamingTheTabUnderThePointer)
{
    const wxPoint at = Centre(1);
    wxMouseEvent event(wxEVT_LEFT_DCLICK);
    event.SetEventObject(tabs);
    event.m_x = at.x;
    event.m_y = at.y;
    tabs->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(1, tabs->GetEditing());
    EXPECT_TRUE(tabs->GetEditor()->IsShown());
    tabs->EndRename();
}

TEST_F(FolderTabCtrl, InsertingBeforeTheShownTabKeepsItShown)
{
    tabs->SetSelection(1);
    NamedPage* extra = new NamedPage(frame);
    EXPECT_EQ(0, tabs->InsertTab(0, "Zero", extra));
    EXPECT_EQ(2, tabs->GetSelection());
    EXPECT_EQ(pages[1], tabs->GetSelectedPage());
    EXPECT_EQ(4, tabs->GetCount());
    EXPECT_EQ(4, tabs->InsertTab(99, "End", new NamedPage(frame)));
    EXPECT_EQ(pages[2], tabs->GetPage(3));
    EXPECT_EQ(2, tabs->GetSelection());
}

TEST_F(FolderTabCtrl, RemovingTheShownTabShowsItsNeighbour)
{
    tabs->SetSelection(1);
    tabs->RemoveTab(pages[1]);
    EXPECT_EQ(2, tabs->GetCount());
    EXPECT_FALSE(pages[1]->IsShown());
    EXPECT_EQ(1, tabs->GetSelection());
    EXPECT_EQ(pages[2], tabs->GetSelectedPage());
    EXPECT_TRUE(pages[2]->IsShown());

    tabs->RemoveTab(pages[0]);
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_EQ(pages[2], tabs->GetSelectedPage());

    tabs->RemoveTab(pages[2]);
    EXPECT_EQ(0, tabs->GetCount());
    EXPECT_EQ(nullptr, tabs->GetSelectedPage());
    EXPECT_EQ(-1, tabs->HitTest(5, 5));
}

TEST_F(FolderTabCtrl, RemovingTheTabBeingRenamedCancelsTheRename)
{
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Lost");
    tabs->RemoveTab(pages[2]);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderTabCtrl, RenameFollowsItsTabWhenAnEarlierTabIsRemoved)
{
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Kept");
    tabs->RemoveTab(pages[0]);
    EXPECT_EQ(1, tabs->GetEditing());
    tabs->EndRename();
    EXPECT_EQ("Kept", tabs->GetTab(1)->text);
    ASSERT_EQ(1u, pages[2]->received.size());
}

TEST_F(FolderTabCtrl, GrowingStripScrollsBackSoNoEmptyEndShows)
{
    frame->SetSize(120, 300);
    frame->Layout();
    tabs->ScrollLast();
    ASSERT_GT(tabs->GetScrollOffset(), 0);
    EXPECT_FALSE(tabs->CanScroll(3));
    frame->SetSize(800, 300);
    frame->Layout();
    EXPECT_EQ(0, tabs->GetScrollOffset());
    EXPECT_FALSE(tabs->CanScroll(0));
}

TEST_F(FolderTabCtrl, SelectingAHiddenTabScrollsItIntoView)
{
    frame->SetSize(120, 300);
    frame->Layout();
    tabs->SetSelection(2);
    const wxRect r = tabs->GetTab(2)->rect;
    EXPECT_LE(r.x + r.width - tabs->GetScrollOffset(), tabs->GetClientSize().x);
    tabs->SetSelection(0);
    EXPECT_EQ(0, tabs->GetScrollOffset());
}
} // namespace
