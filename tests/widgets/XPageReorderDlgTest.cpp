/*
 * Checks the dialog that puts a document's pages in a new order. The tests fill it with names,
 * move the selected entry up or down, either directly or through the buttons, and compare the
 * resulting order, names, selection and button states. The order lists original indexes by new
 * position, so it must stay in step with the names shown in the list box. The dialogs are never
 * shown modally; the tests work on their controls and send click events themselves.
 */
#include "widgets/XPageReorderDlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

namespace
{
XArray<XString> Names(std::initializer_list<const char*> names)
{
    XArray<XString> result;
    for (const char* name : names) {
        result.Append(XString(name));
    }
    return result;
}

// Copies the order into a std::vector, which GoogleTest can compare and print element by element.
std::vector<int> Order(const XPageReorderDlg& dlg)
{
    const XArray<int> order = dlg.GetOrder();
    return std::vector<int>(order.Data(), order.Data() + order.Count());
}

// One row of the move table, applied to four pages. The selection follows the page that is moved,
// so each delta acts on the same page as the one before.
struct MoveCase
{
    const char* name;
    int select;
    std::vector<int> moves;        // deltas applied one after the other
    std::vector<int> order;        // expected original indexes in the new order
    int selectionAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageReorder : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(PageReorder, MovesTheSelectedPageAndReportsTheNewOrder)
{
    const MoveCase& c = GetParam();
    XPageReorderDlg dlg(nullptr, Names({"第1页", "第2页", "第3页", "第4页"}));
    dlg.GetListBox()->SetSelection(c.select);
    for (int delta : c.moves) {
        // The result is not checked here, because some rows push against an end of the list, where
        // a move changes nothing.
        dlg.MoveSelection(delta);
    }
    EXPECT_EQ(c.order, Order(dlg));
    EXPECT_EQ(c.selectionAfter, dlg.GetListBox()->GetSelection());
    const XArray<XString> names = dlg.GetNames();
    for (int i = 0; i < names.Count(); ++i) {
        EXPECT_EQ(dlg.GetListBox()->GetString(i), names[i].ToWx()) << i;
        // Ties the names to the order: entry 3 in the order must stand beside the name 第4页, since
        // the names count from 1.
        EXPECT_EQ("第" + std::to_string(c.order[i] + 1) + "页", names[i].CStr()) << i;
    }
}

// In the last row page 1 goes down twice and up once: 0 1 2 3 becomes 0 2 1 3, then 0 2 3 1, then
// 0 2 1 3 again, with the selection at 2. The two rows named "Stays" check that a move past an end
// is ignored and does not wrap around.
INSTANTIATE_TEST_SUITE_P(
    Table, PageReorder,
    ::testing::Values(MoveCase{"NothingMoved", 1, {}, {0, 1, 2, 3}, 1},
                      MoveCase{"FirstDown", 0, {1}, {1, 0, 2, 3}, 1},
                      MoveCase{"LastToTheTop", 3, {-1, -1, -1}, {3, 0, 1, 2}, 0},
                      MoveCase{"UpFromTheTopStays", 0, {-1}, {0, 1, 2, 3}, 0},
                      MoveCase{"DownFromTheBottomStays", 3, {1}, {0, 1, 2, 3}, 3},
                      MoveCase{"DownAndBackUp", 1, {1, 1, -1}, {0, 2, 1, 3}, 2}));

TEST(PageReorderDialog, ButtonsMoveOnlyWhereThereIsRoom)
{
    XPageReorderDlg dlg(nullptr, Names({"a", "b", "c"}));
    EXPECT_EQ(0, dlg.GetListBox()->GetSelection());
    EXPECT_FALSE(dlg.GetUpButton()->IsEnabled());
    EXPECT_TRUE(dlg.GetDownButton()->IsEnabled());

    wxCommandEvent click(wxEVT_BUTTON, dlg.GetDownButton()->GetId());
    click.SetEventObject(dlg.GetDownButton());
    dlg.GetDownButton()->GetEventHandler()->ProcessEvent(click);
    // The same event is sent twice: a, b, c becomes b, a, c and then b, c, a, which is the order
    // 1, 2, 0. The selection reaches the bottom, so Down is disabled and Up enabled.
    dlg.GetDownButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(2, dlg.GetListBox()->GetSelection());
    EXPECT_TRUE(dlg.GetUpButton()->IsEnabled());
    EXPECT_FALSE(dlg.GetDownButton()->IsEnabled());
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Order(dlg));
    EXPECT_TRUE(dlg.IsReordered());
}

// The dialog opens on the page shown, so that moving it needs no search.
TEST(PageReorderDialog, StartsWithTheGivenPageSelected)
{
    struct Case
    {
        int selected;
        int expected;
        bool up;
        bool down;
    };
    // The indexes -1 and 9 lie outside the four names and fall back to the first page. A button is
    // enabled only if the selected page has a neighbour on that side.
    for (const Case& c : {Case{2, 2, true, true}, Case{3, 3, true, false}, Case{0, 0, false, true},
                          Case{-1, 0, false, true}, Case{9, 0, false, true}}) {
        XPageReorderDlg dlg(nullptr, Names({"a", "b", "c", "d"}), c.selected);
        EXPECT_EQ(c.expected, dlg.GetListBox()->GetSelection()) << c.selected;
        EXPECT_EQ(c.up, dlg.GetUpButton()->IsEnabled()) << c.selected;
        EXPECT_EQ(c.down, dlg.GetDownButton()->IsEnabled()) << c.selected;
    }
    XPageReorderDlg dlg(nullptr, Names({"a", "b", "c"}), 2);
    // The given page moves without being selected again: c goes up past b, which gives 0, 2, 1.
    EXPECT_TRUE(dlg.MoveSelection(-1));
    EXPECT_EQ((std::vector<int>{0, 2, 1}), Order(dlg));
}

TEST(PageReorderDialog, WithoutSelectionNothingMoves)
{
    XPageReorderDlg dlg(nullptr, Names({"a", "b"}));
    // Clears the selection the dialog starts with, so that there is no page to move.
    dlg.GetListBox()->SetSelection(wxNOT_FOUND);
    EXPECT_FALSE(dlg.MoveSelection(1));
    EXPECT_FALSE(dlg.IsReordered());

    // With no names there is nothing to select, so moves are refused and both buttons are disabled
    // from the start.
    XPageReorderDlg empty(nullptr, XArray<XString>());
    EXPECT_EQ(0, empty.GetListBox()->GetCount());
    EXPECT_FALSE(empty.MoveSelection(-1));
    EXPECT_FALSE(empty.GetUpButton()->IsEnabled());
    EXPECT_FALSE(empty.GetDownButton()->IsEnabled());
}

TEST(PageReorderDialog, CarriesItsTitleButtonsAndNames)
{
    XPageReorderDlg dlg(nullptr, Names({"a"}));
    EXPECT_EQ(wxString::FromUTF8("页面排序"), dlg.GetTitle());
    EXPECT_EQ("dialog", dlg.GetName());
    EXPECT_EQ(wxString::FromUTF8("上移(&U)"), dlg.GetUpButton()->GetLabel());
    EXPECT_EQ(wxString::FromUTF8("下移(&D)"), dlg.GetDownButton()->GetLabel());
    // The cast gives null both when no window has this id and when it is not a button, so the two
    // assertions below cover both cases.
    wxButton* ok = wxDynamicCast(dlg.FindWindow(wxID_OK), wxButton);
    wxButton* cancel = wxDynamicCast(dlg.FindWindow(wxID_CANCEL), wxButton);
    ASSERT_NE(nullptr, ok);
    ASSERT_NE(nullptr, cancel);
    EXPECT_EQ(wxString::FromUTF8("确定(&O)"), ok->GetLabel());
    EXPECT_EQ(wxString::FromUTF8("取消(&C)"), cancel->GetLabel());
    // The default item is the button that Enter presses, so Enter accepts the new order.
    EXPECT_EQ(ok, dlg.GetDefaultItem());
    EXPECT_EQ("listBox", dlg.GetListBox()->GetName());
}
} // namespace
