/*
 * Drives a real tab strip in a shown frame through direct calls and hand-made mouse and key
 * events, then compares its texts, rectangles, scroll offset and rename editor with what they
 * should be. A recording listener notes the switches and renames the strip reports, so a test can
 * also tell that something was not reported. Expected widths are measured with the strip's own
 * fonts, which keeps the numbers independent of the fonts installed. The fixture starts each test
 * with Alpha, Beta and Gamma, the first one selected. Renames run from BeginRename through the
 * editor to EndRename, or are dropped on the way.
 */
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
    // The call is recorded before it is answered, so a refused rename still shows up in the list.
    // The answer decides whether the strip takes the new text.
    bool OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText) override
    {
        renames.push_back({index, oldText.CStr(), newText.CStr()});
        return acceptsRenames;
    }

    bool acceptsRenames = true;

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

class FolderTabCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxDefaultPosition, wxSize(500, 300));
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        // The spacer takes the free height and leaves the strip at the bottom, while wxEXPAND
        // stretches it to the frame's full width. That is why tests change the strip's width by
        // resizing the frame.
        sizer->AddStretchSpacer();
        tabs = new XFolderTabCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 24));
        sizer->Add(tabs, 0, wxEXPAND);
        frame->SetSizer(sizer);
        tabs->SetListener(&listener);
        tabs->AddTab("Alpha");
        tabs->AddTab("Beta");
        tabs->AddTab("Gamma");
        frame->Layout();
        // Shown, so that the strip can hold the mouse while renaming.
        frame->Show();
    }
    void TearDown() override
    {
        // The listener is a member of the fixture, while wxWidgets may delete a destroyed frame
        // only later. The strip has to let go of the listener first.
        tabs->SetListener(nullptr);
        frame->Destroy();
    }

    // Sends a left press at client point (x, y) of the strip as the toolkit would.
    void Press(int x, int y)
    {
        // The event goes straight to the strip, so it arrives even for a point outside the window,
        // as it would for a window holding the mouse.
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(tabs);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = true;
        tabs->GetEventHandler()->ProcessEvent(event);
    }
    // Tab rectangles do not move with scrolling, so the offset is taken off to get a client point.
    // The index must name an existing tab, as GetTab gives null for others.
    wxPoint Centre(int index) const
    {
        const wxRect r = tabs->GetTab(index)->rect;
        return wxPoint(r.x + r.width / 2 - tabs->GetScrollOffset(), r.height / 2);
    }
    int TextWidth(const char* text, bool bold = false) const
    {
        int width = 0;
        tabs->GetTextExtent(wxString::FromUTF8(text), &width, nullptr, nullptr, nullptr,
                            bold ? &tabs->GetBoldFont() : &tabs->GetNormalFont());
        return width;
    }
    // The tab texts left to right, the selected one in brackets.
    std::string Texts() const
    {
        std::string out;
        for (int i = 0; i < tabs->GetCount(); ++i) {
            const std::string text = tabs->GetTab(i)->text.CStr();
            out += (out.empty() ? "" : " ") + (i == tabs->GetSelection() ? "[" + text + "]" : text);
        }
        return out;
    }
    // The tab rectangles as they are, and as a full layout from the measured texts puts them.
    std::vector<wxRect> Rects() const
    {
        std::vector<wxRect> rects;
        for (int i = 0; i < tabs->GetCount(); ++i) {
            rects.push_back(tabs->GetTab(i)->rect);
        }
        return rects;
    }
    // Layout works on the strip itself and replaces the rectangles there; whoever needs the
    // earlier ones must copy them with Rects first.
    std::vector<wxRect> FreshLayout() const
    {
        tabs->Layout();
        return Rects();
    }

    wxFrame* frame = nullptr;         // destroyed by TearDown
    XFolderTabCtrl* tabs = nullptr;   // child of the frame
    RecordingListener listener;
};

// A tab is its text plus 28 wide and the next one starts 8 before its end, so each start lies the
// text width plus 20 after the last. The outlines overlap by 7 because the last point is on the
// final pixel, not past it. Alpha is selected, yet its width comes from the normal font, so
// selecting another tab moves nothing.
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

// Both widths are kept per tab because the selected one is drawn in bold, and changing the
// selection then needs no new measuring.
TEST_F(FolderTabCtrl, MeasuresEachTextInBothFontsWhenItIsSet)
{
    tabs->SetTabText(1, "第二页", false);
    for (int i = 0; i < tabs->GetCount(); ++i) {
        const XFolderTab* tab = tabs->GetTab(i);
        EXPECT_EQ(TextWidth(tab->text.CStr()), tab->normalExtent.x) << i;
        EXPECT_EQ(TextWidth(tab->text.CStr(), true), tab->boldExtent.x) << i;
        EXPECT_GT(tab->normalExtent.y, 0) << i;
    }
    EXPECT_GT(tabs->GetTab(0)->boldExtent.x, tabs->GetTab(0)->normalExtent.x);
}

TEST_F(FolderTabCtrl, ClickingAnotherTabSelectsItAndReportsOneSwitch)
{
    ASSERT_EQ(0, tabs->GetSelection());
    const wxPoint at = Centre(2);
    Press(at.x, at.y);
    EXPECT_EQ(2, tabs->GetSelection());
    ASSERT_EQ(1u, listener.switches.size());
    EXPECT_EQ(0, listener.switches[0].before);
    EXPECT_EQ(2, listener.switches[0].after);
}

TEST_F(FolderTabCtrl, ClickingTheSelectedTabOrNoTabRecordsNothing)
{
    const wxPoint at = Centre(0);
    Press(at.x, at.y);
    // The three short names leave the right end of the strip free, so this press hits no tab.
    Press(tabs->GetClientSize().x - 2, 3);
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_TRUE(listener.switches.empty());
}

TEST_F(FolderTabCtrl, SelectionOutsideTheTabsChangesNothing)
{
    EXPECT_EQ(-1, tabs->SetSelection(-1));
    EXPECT_EQ(0, tabs->SetSelection(0));
    // With three tabs, 3 is the first index past the end. A refused index answers -1 and leaves
    // the selection alone.
    EXPECT_EQ(-1, tabs->SetSelection(3));
    EXPECT_EQ(-1, tabs->SetSelection(-7));
    EXPECT_EQ(0, tabs->GetSelection());
    EXPECT_EQ(nullptr, tabs->GetTab(3));
    EXPECT_EQ(nullptr, tabs->GetTab(-1));
}

TEST_F(FolderTabCtrl, RenamingToTheSameTextRecordsNothing)
{
    tabs->BeginRename(1);
    ASSERT_TRUE(tabs->GetEditor()->IsShown());
    EXPECT_EQ("Beta", tabs->GetEditor()->GetValue());
    tabs->EndRename();
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_EQ("Beta", tabs->GetTab(1)->text);
}

TEST_F(FolderTabCtrl, RenamingRecordsOnceAndMeasuresTheNewText)
{
    tabs->BeginRename(1);
    // ChangeValue sends no text event, unlike SetValue, so the strip hears nothing of the new text
    // until EndRename. The width checked below is thus measured when the rename ends.
    tabs->GetEditor()->ChangeValue(wxString::FromUTF8("第二页"));
    tabs->EndRename();
    ASSERT_EQ(1u, listener.renames.size());
    EXPECT_EQ(1, listener.renames[0].index);
    EXPECT_EQ("Beta", listener.renames[0].oldText);
    EXPECT_EQ("第二页", listener.renames[0].newText);
    EXPECT_EQ("第二页", tabs->GetTab(1)->text);
    EXPECT_EQ(TextWidth("第二页") + 28, tabs->GetTab(1)->rect.width);
    EXPECT_EQ(tabs->GetTab(1)->rect.x + tabs->GetTab(1)->rect.width - 8, tabs->GetTab(2)->rect.x);
}

// Escape is the way out of a rename the user did not mean: the old name stays and nothing is recorded.
TEST_F(FolderTabCtrl, EscapeCancelsTheRenameAndKeepsTheOldName)
{
    const wxRect before = tabs->GetTab(1)->rect;
    tabs->BeginRename(1);
    // SetValue sends a text event as typing does, so the tab grows here and Escape has something
    // to give back.
    tabs->GetEditor()->SetValue(wxString::FromUTF8("a much longer name than Beta"));
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(tabs->GetEditor());
    tabs->GetEditor()->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    // The strip holds the mouse during a rename. If it kept it after Escape, clicks meant for
    // other windows would still come here.
    EXPECT_FALSE(tabs->HasCapture());
    EXPECT_EQ("Beta", tabs->GetTab(1)->text);
    EXPECT_EQ(before, tabs->GetTab(1)->rect) << "the room taken for the typed text is given back";
    EXPECT_TRUE(listener.renames.empty());
    // Other keys go on to the editor.
    tabs->BeginRename(1);
    wxKeyEvent letter(wxEVT_KEY_DOWN);
    letter.m_keyCode = 'x';
    letter.SetEventObject(tabs->GetEditor());
    tabs->GetEditor()->GetEventHandler()->ProcessEvent(letter);
    EXPECT_EQ(1, tabs->GetEditing());
    tabs->EndRename();
}

// The listener is asked once and says no. The text, the width and the tab's place must then all be
// those of the old name.
TEST_F(FolderTabCtrl, ARenameTheListenerRefusesKeepsTheOldText)
{
    listener.acceptsRenames = false;
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Alpha");
    tabs->EndRename();
    ASSERT_EQ(1u, listener.renames.size());
    EXPECT_EQ("Gamma", tabs->GetTab(2)->text);
    EXPECT_EQ(tabs->GetTab(1)->rect.x + tabs->GetTab(1)->rect.width - 8, tabs->GetTab(2)->rect.x);
    EXPECT_EQ(TextWidth("Gamma") + 28, tabs->GetTab(2)->rect.width);
}

// Setting the text directly with false as the last argument tells the listener nothing. Setting
// the same text again changes nothing, and the indices 7 and -1 are ignored even with true.
TEST_F(FolderTabCtrl, UndoAndRedoRenameWithoutRecording)
{
    tabs->SetTabText(2, "Delta", false);
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_EQ("Delta", tabs->GetTab(2)->text);
    EXPECT_EQ(TextWidth("Delta"), tabs->GetTab(2)->normalExtent.x);
    tabs->SetTabText(2, "Delta", false);
    tabs->SetTabText(7, "Nowhere", true);
    tabs->SetTabText(-1, "Nowhere", true);
    EXPECT_EQ("[Alpha] Beta Delta", Texts());
    EXPECT_TRUE(listener.renames.empty());
}

TEST_F(FolderTabCtrl, TabGrowsWithTheTextTypedButKeepsItsNameUntilTheEnd)
{
    tabs->BeginRename(0);
    const int before = tabs->GetTab(0)->rect.width;
    tabs->GetEditor()->SetValue("Alpha and a much longer name");
    EXPECT_GT(tabs->GetTab(0)->rect.width, before);
    EXPECT_EQ("Alpha", tabs->GetTab(0)->text);
    // The tabs after the edited one move along while the text is typed, keeping the overlap of 8.
    EXPECT_EQ(tabs->GetTab(0)->rect.x + tabs->GetTab(0)->rect.width - 8, tabs->GetTab(1)->rect.x);
    tabs->EndRename();
    EXPECT_EQ("Alpha and a much longer name", tabs->GetTab(0)->text);
}

TEST_F(FolderTabCtrl, EditorCoversTheTabWhereItIsDrawn)
{
    // The strip has to be narrower than its tabs, or there would be nothing to scroll. Two steps
    // of 8 pixels give the offset of 16.
    frame->SetSize(120, 300);
    frame->Layout();
    tabs->ScrollNext();
    tabs->ScrollNext();
    ASSERT_EQ(16, tabs->GetScrollOffset());
    tabs->BeginRename(1);
    const wxRect tab = tabs->GetTab(1)->rect;
    const wxRect editor = tabs->GetEditor()->GetRect();
    // The editor is a child window placed in client coordinates, so the scroll offset comes off
    // the tab's position. It leaves 2 pixels free on each side, which makes it 4 narrower than the
    // tab.
    EXPECT_EQ(tab.x - 16 + 2, editor.x);
    EXPECT_EQ(tab.width - 4, editor.width);
    // The selected tab is edited in bold, others in the normal font.
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, tabs->GetEditor()->GetFont().GetWeight());
    tabs->EndRename();
    tabs->BeginRename(0);
    EXPECT_EQ(wxFONTWEIGHT_BOLD, tabs->GetEditor()->GetFont().GetWeight());
    tabs->EndRename();
}

// One press does two things in order: it ends the rename, keeping the typed text, and then selects
// the tab under the pointer. Each is reported once.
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
    // The point lies above the strip; a real press there reaches it only because it holds the
    // mouse while renaming. The text is kept, as with a press on a tab, but no tab is selected.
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

// The selection stays with the tab, not the number: Beta moves from index 1 to 2 and, after Start
// is put in front, to 3. Positions outside the strip are clamped, so 99 means the end and -3 the
// start, and the index really used is returned.
TEST_F(FolderTabCtrl, InsertingBeforeTheSelectedTabKeepsItSelected)
{
    tabs->SetSelection(1);
    EXPECT_EQ(0, tabs->InsertTab(0, "Zero"));
    EXPECT_EQ("Zero Alpha [Beta] Gamma", Texts());
    EXPECT_EQ(4, tabs->InsertTab(99, "End"));
    EXPECT_EQ(0, tabs->InsertTab(-3, "Start"));
    EXPECT_EQ(6, tabs->AddTab("Last"));
    EXPECT_EQ("Start Zero Alpha [Beta] Gamma End Last", Texts());
}

TEST_F(FolderTabCtrl, FirstTabOfAnEmptyStripIsSelected)
{
    // An empty list leaves no tab to be selected, so the next one added must become the selected
    // one. The tab inserted after it does not take the selection over.
    tabs->SetTabs(XArray<XString>(), 0);
    EXPECT_EQ(0, tabs->AddTab("Only"));
    EXPECT_EQ("[Only]", Texts());
    EXPECT_EQ(0, tabs->InsertTab(0, "Before"));
    EXPECT_EQ("Before [Only]", Texts());
}

// The tab that moves into the freed place is selected; if the last one was removed, it is the one
// to its left. Once the strip is empty, GetSelection names no tab, so GetTab gives null for it and
// callers have to check.
TEST_F(FolderTabCtrl, RemovingTheSelectedTabSelectsItsNeighbour)
{
    tabs->SetSelection(1);
    tabs->RemoveTab(1);
    EXPECT_EQ("Alpha [Gamma]", Texts());
    tabs->RemoveTab(7);
    tabs->RemoveTab(-1);
    EXPECT_EQ("Alpha [Gamma]", Texts());
    tabs->RemoveTab(1);
    EXPECT_EQ("[Alpha]", Texts());
    tabs->RemoveTab(0);
    EXPECT_EQ(0, tabs->GetCount());
    EXPECT_EQ(nullptr, tabs->GetTab(tabs->GetSelection()));
    EXPECT_EQ(-1, tabs->HitTest(5, 5));
}

TEST_F(FolderTabCtrl, RemovingATabBeforeTheSelectedOneKeepsItSelected)
{
    tabs->SetSelection(2);
    tabs->RemoveTab(0);
    EXPECT_EQ("Beta [Gamma]", Texts());
    EXPECT_EQ(FreshLayout(), Rects());
}

// The target is the index the tab has after the move, counted without its old place. With Beta
// selected at 1, moving 0 to 2 gives Beta Gamma Alpha Delta, and the selection drops to 0 to stay
// on Beta.
struct MoveCase
{
    const char* name;
    int selected, from, to;
    const char* expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderTabMove : public FolderTabCtrl, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(FolderTabMove, SelectedTabKeepsItsSelection)
{
    const MoveCase& c = GetParam();
    // A fourth tab gives room for moves that pass the selected tab on either side.
    tabs->AddTab("Delta");
    tabs->SetSelection(c.selected);
    tabs->MoveTab(c.from, c.to);
    EXPECT_EQ(c.expected, Texts());
    EXPECT_EQ(FreshLayout(), Rects());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderTabMove,
    ::testing::Values(MoveCase{"SelectedMovesRight", 1, 1, 3, "Alpha Gamma Delta [Beta]"},
                      MoveCase{"SelectedMovesLeft", 2, 2, 0, "[Gamma] Alpha Beta Delta"},
                      MoveCase{"EarlierTabMovesPastTheSelected", 1, 0, 2, "[Beta] Gamma Alpha Delta"},
                      MoveCase{"LaterTabMovesBeforeTheSelected", 1, 3, 0, "Delta Alpha [Beta] Gamma"},
                      MoveCase{"LaterTabMovesOntoTheSelectedPlace", 1, 2, 1, "Alpha Gamma [Beta] Delta"},
                      MoveCase{"EarlierTabMovesOntoTheSelectedPlace", 2, 0, 2, "Beta [Gamma] Alpha Delta"},
                      MoveCase{"TabsAfterTheSelectedSwap", 0, 2, 3, "[Alpha] Beta Delta Gamma"},
                      MoveCase{"TargetClampedToTheEnd", 0, 0, 99, "Beta Gamma Delta [Alpha]"},
                      MoveCase{"TargetClampedToTheStart", 3, 2, -5, "Gamma Alpha Beta [Delta]"},
                      MoveCase{"UnknownTabDoesNothing", 1, 4, 0, "Alpha [Beta] Gamma Delta"},
                      MoveCase{"OntoItselfDoesNothing", 1, 2, 2, "Alpha [Beta] Gamma Delta"}));

// Unlike inserting or removing another tab, a move gives up an open rename. The typed text is
// lost, and the listener is not asked.
TEST_F(FolderTabCtrl, MovingATabDropsTheRename)
{
    tabs->BeginRename(1);
    tabs->GetEditor()->SetValue("Dropped and much longer");
    tabs->MoveTab(0, 2);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_EQ("Beta Gamma [Alpha]", Texts());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_EQ(FreshLayout(), Rects());
}

TEST_F(FolderTabCtrl, SetTabsReplacesEveryTabAndLaysThemOutAsAddingThemWould)
{
    XArray<XString> texts;
    // The list includes an empty text and one beyond ASCII, since both have to be measured and
    // placed like any other.
    for (const char* text : {"一", "Two", "", "Four & more"}) {
        texts.Append(text);
    }
    tabs->SetTabs(texts, 2);
    EXPECT_EQ("一 Two [] Four & more", Texts());
    const std::vector<wxRect> set = Rects();
    EXPECT_EQ(FreshLayout(), set);
    for (int i = 0; i < texts.Count(); ++i) {
        EXPECT_EQ(TextWidth(texts[i].CStr()), tabs->GetTab(i)->normalExtent.x) << i;
    }

    // The strip is emptied and filled again one tab at a time. The selected tab now differs from
    // the one SetTabs chose, but the rectangles must still agree, as widths come from the normal
    // font.
    tabs->SetTabs(XArray<XString>(), 0);
    for (int i = 0; i < texts.Count(); ++i) {
        tabs->AddTab(texts[i]);
    }
    EXPECT_EQ(set, Rects());
    EXPECT_TRUE(listener.switches.empty());
}

// For an empty list the expected selection is 0, although no tab has that index.
struct SetTabsCase
{
    const char* name;
    int count, selected;
    int expected;
};

void PrintTo(const SetTabsCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderTabSetTabs : public FolderTabCtrl, public ::testing::WithParamInterface<SetTabsCase>
{
};

TEST_P(FolderTabSetTabs, SelectsTheGivenTabClampedAndBringsItIntoView)
{
    const SetTabsCase& c = GetParam();
    tabs->ScrollNext();
    // A rename is left open on purpose: the new tabs replace the one being edited, so the typed
    // text must be dropped without a report.
    tabs->BeginRename(1);
    tabs->GetEditor()->ChangeValue("Dropped");
    XArray<XString> texts;
    for (int i = 0; i < c.count; ++i) {
        texts.Append(XString(("Page " + std::to_string(i)).c_str()));
    }
    tabs->SetTabs(texts, c.selected);
    EXPECT_EQ(c.count, tabs->GetCount());
    EXPECT_EQ(c.expected, tabs->GetSelection());
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_TRUE(listener.switches.empty());
    // Without tabs there is no rectangle to look at; what remains to check is that no old scroll
    // offset is left.
    if (c.count == 0) {
        EXPECT_EQ(0, tabs->GetScrollOffset());
        return;
    }
    const wxRect r = tabs->GetTab(c.expected)->rect;
    // Both edges of the selected tab must lie within the strip. With 200 pages the tabs are far
    // wider than the window, so for the later cases the strip has to scroll.
    EXPECT_GE(r.x - tabs->GetScrollOffset(), 0);
    EXPECT_LE(r.x + r.width - tabs->GetScrollOffset(), tabs->GetClientSize().x);
    const wxPoint at = Centre(c.expected);
    EXPECT_EQ(c.expected, tabs->HitTest(at.x, at.y));
}

INSTANTIATE_TEST_SUITE_P(Table, FolderTabSetTabs,
                         ::testing::Values(SetTabsCase{"First", 200, 0, 0},
                                           SetTabsCase{"FarAlong", 200, 150, 150},
                                           SetTabsCase{"Last", 200, 199, 199},
                                           SetTabsCase{"BeyondTheEnd", 200, 500, 199},
                                           SetTabsCase{"Negative", 200, -4, 0},
                                           SetTabsCase{"None", 0, 3, 0}));

// Every change lays out only from the tab it touches on; the result must be what a full layout gives.
TEST_F(FolderTabCtrl, ChangesLayTheStripOutAsAFullLayoutWould)
{
    // A plain function pointer is enough, as the steps capture nothing and get the strip as their
    // argument.
    struct Step
    {
        const char* what;
        void (*act)(XFolderTabCtrl*);
    };
    // The steps share one strip and build on each other, so their order matters. The third leaves
    // 0, Alpha, the long text, Beta, Gamma, Delta; the rename and the removal at index 2 therefore
    // both hit the long one.
    const Step steps[] = {
        {"append", [](XFolderTabCtrl* t) { t->AddTab("Delta"); }},
        {"insert in the middle", [](XFolderTabCtrl* t) { t->InsertTab(1, "A much longer tab text"); }},
        {"insert first", [](XFolderTabCtrl* t) { t->InsertTab(0, "0"); }},
        {"rename in the middle", [](XFolderTabCtrl* t) { t->SetTabText(2, "x", false); }},
        {"remove in the middle", [](XFolderTabCtrl* t) { t->RemoveTab(2); }},
        {"remove first", [](XFolderTabCtrl* t) { t->RemoveTab(0); }},
        {"remove last", [](XFolderTabCtrl* t) { t->RemoveTab(t->GetCount() - 1); }},
        {"move", [](XFolderTabCtrl* t) { t->MoveTab(2, 0); }},
        {"taller strip", [](XFolderTabCtrl* t) {
             // Growing the strip changes the height of every tab, not only of the one added next.
             // The loop over all rectangles below would find an earlier tab left at the old
             // height.
             t->SetSize(t->GetSize().x, t->GetSize().y + 6);
             t->AddTab("After growing");
         }},
    };
    for (const Step& step : steps) {
        step.act(tabs);
        // Copied before FreshLayout runs, because that replaces the rectangles the step left
        // behind.
        const std::vector<wxRect> placed = Rects();
        EXPECT_EQ(FreshLayout(), placed) << step.what;
        for (const wxRect& r : placed) {
            EXPECT_EQ(tabs->GetClientSize().y + 1, r.height) << step.what;
        }
    }
}

// The index being edited counts up and down with the tabs put in or taken out before it, and the
// editor window has to move too, or it would cover a different tab.
TEST_F(FolderTabCtrl, RenameEditorFollowsItsTabWhenTabsComeAndGoBeforeIt)
{
    tabs->BeginRename(1);
    tabs->InsertTab(0, "A much longer tab text");
    ASSERT_EQ(2, tabs->GetEditing());
    EXPECT_EQ(tabs->GetTab(2)->rect.x - tabs->GetScrollOffset() + 2, tabs->GetEditor()->GetRect().x);
    tabs->RemoveTab(0);
    ASSERT_EQ(1, tabs->GetEditing());
    EXPECT_EQ(tabs->GetTab(1)->rect.x - tabs->GetScrollOffset() + 2, tabs->GetEditor()->GetRect().x);
    tabs->EndRename();
}

// There is no tab left to take the text, so the rename is cancelled rather than ended: nothing is
// reported, and the mouse is let go.
TEST_F(FolderTabCtrl, RemovingTheTabBeingRenamedCancelsTheRename)
{
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Lost");
    tabs->RemoveTab(2);
    EXPECT_EQ(-1, tabs->GetEditing());
    EXPECT_FALSE(tabs->GetEditor()->IsShown());
    EXPECT_TRUE(listener.renames.empty());
    EXPECT_FALSE(tabs->HasCapture());
}

TEST_F(FolderTabCtrl, RenameFollowsItsTabWhenAnEarlierTabIsRemoved)
{
    tabs->BeginRename(2);
    tabs->GetEditor()->ChangeValue("Kept");
    tabs->RemoveTab(0);
    EXPECT_EQ(1, tabs->GetEditing());
    tabs->EndRename();
    EXPECT_EQ("Kept", tabs->GetTab(1)->text);
    ASSERT_EQ(1u, listener.renames.size());
    // The report carries the index the tab has when the rename ends, 1, not the 2 it had when the
    // rename began.
    EXPECT_EQ(1, listener.renames[0].index);
}

// An offset that was right for a narrow strip would leave a gap after the last tab in a wide one.
// At 800 pixels all the tabs fit, so the offset must return to 0.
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

// Selecting scrolls in either direction: far enough right to show the end of the last tab, and
// back to 0 for the first.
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
