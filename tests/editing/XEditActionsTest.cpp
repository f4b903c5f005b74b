// The Edit menu's commands on a page driven through a stand-in view: z-order after delete and undo, deselection
// on redo, group members standing for their groups, group and ungroup with the selection, repeated grouping, the
// order commands, and empty commands that record nothing.
#include "editing/XEditActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/clipbrd.h>

#include "editing/XCmdGroup.h"
#include "figures/kinds/XGroupFig.h"
#include "XToolFixture.h"

namespace {

// Lets a test write the page as a string. A figure's letter is its index in `figs`, and the string
// runs from the bottom of the stack to the top, so "ACEG" means B and D have gone into a group
// that lies on top.
class EditActions : public XToolFixture
{
protected:
    // Five rectangles A to E, bottom to top.
    void AddFive()
    {
        // Each figure is appended, so a second call without clearing `figs` would give the new
        // figures the letters F to J.
        for (int i = 0; i < 5; ++i) {
            figs.push_back(Add(XFig::rectType, 20 + 40 * i, 20, 30, 30));
        }
    }

    // The layer's figures as letters of `figs`, bottom to top ('?' for any other, 'G' for a group).
    std::string Order() const
    {
        std::string order;
        // Walks the layer's own list only. Members of a group are not in it, so they vanish from
        // the string while their group shows as 'G'.
        for (XFig* fig : controller.GetFigs()) {
            char letter = fig->IsKindOf(XGroupFig::ClassInfo()) ? 'G' : '?';
            for (size_t i = 0; i < figs.size(); ++i) {
                if (figs[i] == fig) {
                    letter = char('A' + i);
                }
            }
            order += letter;
        }
        return order;
    }

    // Selects in the order of the letters, and that order is part of several tests: "DB" selects D
    // before B. Each letter must belong to a figure in `figs`, as the index is not checked.
    void SelectLetters(const std::string& letters)
    {
        selection().Clear();
        for (char letter : letters) {
            selection().Select(figs[size_t(letter - 'A')], false);
        }
    }

    std::vector<XFig*> figs;  // held by the layer
};

}  // namespace

TEST_F(EditActions, DeleteUndoPutsEveryFigureBackInItsPlaceWhateverTheSelectionOrder)
{
    AddFive();
    const struct
    {
        const char* selected;
        const char* left;
    } cases[] = {
        {"DB", "ACE"}, {"BD", "ACE"}, {"EA", "BCD"}, {"ECA", "BD"}, {"C", "ABDE"}, {"EDCBA", ""}, {"BADC", "E"},
    };
    for (const auto& c : cases) {
        SelectLetters(c.selected);
        ASSERT_TRUE(XEditActions::Delete(controller)) << c.selected;
        EXPECT_EQ(Order(), c.left) << c.selected;
        EXPECT_EQ(selection().GetCount(), 0) << c.selected;
        history.Undo();
        EXPECT_EQ(Order(), "ABCDE") << c.selected;
        history.Redo();
        EXPECT_EQ(Order(), c.left) << c.selected;
        // Back to ABCDE, where the next row starts.
        history.Undo();
    }
}

TEST_F(EditActions, DeleteRedoDeselectsTheFiguresItRemovesAgain)
{
    AddFive();
    SelectLetters("B");
    XEditActions::Delete(controller);
    history.Undo();
    EXPECT_EQ(selection().GetCount(), 0) << "undo does not select";
    // B goes again with the redo, while C stays on the page. Only B may therefore leave the
    // selection, and C is the one figure left in it.
    SelectLetters("BC");
    history.Redo();
    EXPECT_EQ(Order(), "ACDE");
    ASSERT_EQ(selection().GetCount(), 1);
    EXPECT_EQ(selection().GetFirstFig(), figs[2]);
}

TEST_F(EditActions, AnEmptySelectionRecordsNothing)
{
    AddFive();
    XEditActions::SelectAll(controller);
    EXPECT_EQ(selection().GetCount(), 5);
    selection().Clear();
    EXPECT_FALSE(XEditActions::Delete(controller));
    EXPECT_FALSE(XEditActions::Cut(controller));
    EXPECT_FALSE(XEditActions::Group(controller));
    EXPECT_FALSE(XEditActions::Ungroup(controller));
    SelectLetters("A");
    EXPECT_FALSE(XEditActions::Group(controller)) << "one figure is no group";
    // Covers all the refused commands above, and SelectAll too, which changes the selection
    // without recording a step.
    EXPECT_EQ(history.GetUndoCount(), 0);
}

TEST_F(EditActions, AnEmptyPasteRecordsNothingAndKeepsTheRedoList)
{
    AddFive();
    SelectLetters("A");
    XEditActions::Delete(controller);
    // Leaves one step to redo. Recording any command would drop it, which is how a paste that
    // wrongly records something shows up.
    history.Undo();
    {
        // The locker opens the clipboard and closes it at the end of this block, so it is closed
        // again before Paste runs. Its `!` operator is true when opening failed.
        wxClipboardLocker open;
        ASSERT_FALSE(!open);
        wxTheClipboard->Clear();
    }
    EXPECT_FALSE(XEditActions::Paste(controller));
    EXPECT_EQ(history.GetRedoCount(), 1);
    EXPECT_FALSE(history.IsModified());
}

TEST_F(EditActions, GroupUndoRedoKeepsPlacesAndSelection)
{
    AddFive();
    // D is selected first and so becomes the group's first child, although B lies below it on the
    // page.
    SelectLetters("DB");
    ASSERT_TRUE(XEditActions::Group(controller));
    EXPECT_EQ(Order(), "ACEG");
    ASSERT_EQ(selection().GetCount(), 1);
    auto* group = static_cast<XGroupFig*>(selection().GetFirstFig());
    ASSERT_TRUE(group->IsKindOf(XGroupFig::ClassInfo()));
    EXPECT_EQ(group->GetChildren().GetHead()->item, figs[3]) << "children in selection order";

    history.Undo();
    EXPECT_EQ(Order(), "ABCDE");
    // Undo selects both members again, because the group they came from was selected.
    EXPECT_EQ(selection().GetCount(), 2);
    EXPECT_TRUE(selection().IsSelected(figs[1]) && selection().IsSelected(figs[3]));

    // Only one member selected: the group comes back unselected.
    SelectLetters("B");
    history.Redo();
    EXPECT_EQ(Order(), "ACEG");
    EXPECT_EQ(selection().GetCount(), 0);
}

TEST_F(EditActions, UngroupPutsTheMembersOnTopAndUndoPutsTheGroupBackInItsPlace)
{
    AddFive();
    SelectLetters("AB");
    XEditActions::Group(controller);
    EXPECT_EQ(Order(), "CDEG");
    XFig* group = selection().GetFirstFig();
    ASSERT_TRUE(XEditActions::Ungroup(controller));
    // The members keep their order between themselves but go on top; they don't return to the
    // places they had before grouping.
    EXPECT_EQ(Order(), "CDEAB");
    EXPECT_EQ(selection().GetCount(), 2);
    history.Undo();
    EXPECT_EQ(Order(), "CDEG");
    // The same group object must come back, not a new one with the same members.
    EXPECT_TRUE(selection().IsSelected(group));
}

TEST_F(EditActions, ASelectedGroupMemberStandsForItsGroupOnce)
{
    enum Action
    {
        deleteIt,
        cutIt,
        groupIt,
    };
    for (Action action : {deleteIt, cutIt, groupIt}) {
        AddFive();
        SelectLetters("AB");
        XEditActions::Group(controller);
        XFig* group = selection().GetFirstFig();
        // Both members and C selected: the group counts once.
        SelectLetters("ABC");
        switch (action) {
        case deleteIt: ASSERT_TRUE(XEditActions::Delete(controller)); break;
        case cutIt: ASSERT_TRUE(XEditActions::Cut(controller)); break;
        case groupIt: ASSERT_TRUE(XEditActions::Group(controller)); break;
        }
        if (action == groupIt) {
            // The 'G' is now the outer group. The inner one is its child and no longer in the
            // layer's list.
            EXPECT_EQ(Order(), "DEG");
            auto* outer = static_cast<XGroupFig*>(controller.GetFigs().GetTail()->item);
            // Two, not three: handling the group once for A and again for B would add it twice. It
            // comes first because A was selected before C.
            ASSERT_EQ(outer->GetChildren().Count(), 2);
            EXPECT_EQ(outer->GetChildren().GetHead()->item, group);
            EXPECT_EQ(outer->GetChildren().GetTail()->item, figs[2]);
        } else {
            EXPECT_EQ(Order(), "DE") << action;
        }
        history.Undo();
        EXPECT_EQ(Order(), "CDEG") << action;
        // The group must come back whole, with A still its child and not also loose on the layer.
        EXPECT_EQ(figs[0]->GetParent(), group) << action;
        EXPECT_FALSE(controller.GetFigs().Contains(figs[0])) << action;

        // Takes back the first grouping too, leaving five loose rectangles to clear away before
        // the next action.
        history.Undo();
        // A copy, so that the loop doesn't walk the controller's list while figures are being
        // discarded from it.
        const XList<XFig*> left(controller.GetFigs());
        for (XFig* fig : left) {
            Discard(fig);
        }
        // Otherwise the next round's rectangles would start at letter F.
        figs.clear();
    }
}

TEST_F(EditActions, GroupUndoGroupAgainThenRotateTurnsTheMembers)
{
    AddFive();
    SelectLetters("AB");
    XEditActions::Group(controller);
    history.Undo();
    // Grouping again discards the first group with the redo list.
    ASSERT_TRUE(XEditActions::Group(controller));
    auto* second = static_cast<XGroupFig*>(selection().GetFirstFig());
    // The members must belong to the new group. A link left over from the discarded one would keep
    // the rotation below from reaching them.
    EXPECT_EQ(figs[0]->GetParent(), second);
    EXPECT_EQ(figs[1]->GetParent(), second);
    second->Rotate(90);
    // The full transform includes that of the parent, so a quarter turn of the group shows in a
    // member that was not turned itself: xx is cos 90 = 0 and yx is sin 90 = 1. The tolerance is
    // there because the cosine is not exactly zero in floating point.
    const XMatrix turned = figs[0]->GetFullTransform();
    EXPECT_NEAR(turned.xx, 0.0, 1e-12);
    EXPECT_NEAR(turned.yx, 1.0, 1e-12);
    history.Undo();
    history.Redo();
    EXPECT_EQ(figs[0]->GetParent(), second);
}

TEST_F(EditActions, ARepeatedGroupAndUndoLeavesTheMembersWithTheirGroup)
{
    AddFive();
    SelectLetters("CE");
    XEditActions::Group(controller);
    XFig* group = selection().GetFirstFig();
    // Several rounds, since a parent link lost or a place shifted in one undo or redo might only
    // show in the next.
    for (int i = 0; i < 3; ++i) {
        history.Undo();
        EXPECT_EQ(Order(), "ABCDE");
        history.Redo();
        EXPECT_EQ(Order(), "ABDG");
        EXPECT_EQ(figs[2]->GetParent(), group);
    }
}

TEST_F(EditActions, OrderCommandsRestackTheSelectionAndUndoGivesTheOrderBack)
{
    // The selected figures keep their stacking order whatever order they were selected in: "DB" to
    // the front ends in BD. Forward and backward move each figure past one unselected neighbour.
    // For "BD", B passes C and D passes E, giving ACBED; "CD" passes E as a block, giving ABECD. A
    // figure already at the end stays put while others may still move, as in "AE", where only A
    // passes B.
    const struct
    {
        const char* selected;
        XCmdOrder::Kind kind;
        const char* expected;  // the order after, or null when nothing moves and nothing is recorded
    } cases[] = {
        {"C", XCmdOrder::toFront, "ABDEC"},
        {"C", XCmdOrder::toBack, "CABDE"},
        {"C", XCmdOrder::forward, "ABDCE"},
        {"C", XCmdOrder::backward, "ACBDE"},
        {"DB", XCmdOrder::toFront, "ACEBD"},
        {"BD", XCmdOrder::toBack, "BDACE"},
        {"BD", XCmdOrder::forward, "ACBED"},
        {"BD", XCmdOrder::backward, "BADCE"},
        {"CD", XCmdOrder::forward, "ABECD"},
        {"AE", XCmdOrder::forward, "BACDE"},
        {"E", XCmdOrder::toFront, nullptr},
        {"DE", XCmdOrder::forward, nullptr},
        {"A", XCmdOrder::toBack, nullptr},
        {"AB", XCmdOrder::backward, nullptr},
        {"", XCmdOrder::toFront, nullptr},
    };
    AddFive();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " kind " + std::to_string(int(c.kind)));
        SelectLetters(c.selected);
        // Compared as a difference, so the check doesn't depend on what earlier rows left in the
        // history.
        const int undoCount = history.GetUndoCount();
        EXPECT_EQ(XEditActions::Order(controller, c.kind), c.expected != nullptr);
        if (c.expected == nullptr) {
            EXPECT_EQ(history.GetUndoCount(), undoCount);
            EXPECT_EQ(Order(), "ABCDE");
            // Nothing was recorded, so an undo here would have no step of this row to take back.
            continue;
        }
        EXPECT_EQ(history.GetUndoCount(), undoCount + 1);
        EXPECT_EQ(Order(), c.expected);
        EXPECT_EQ(selection().GetCount(), int(std::string(c.selected).size())) << "the selection stays";
        history.Undo();
        EXPECT_EQ(Order(), "ABCDE");
        history.Redo();
        EXPECT_EQ(Order(), c.expected);
        history.Undo();
    }
}

TEST_F(EditActions, AnOrderCommandMovesAGroupForItsSelectedMember)
{
    AddFive();
    SelectLetters("AB");
    ASSERT_TRUE(XEditActions::Group(controller));
    ASSERT_EQ(Order(), "CDEG");
    // Only one member is selected, neither the group nor B, yet the whole group has to move one
    // place down, past E.
    SelectLetters("A");
    ASSERT_TRUE(XEditActions::Order(controller, XCmdOrder::backward));
    EXPECT_EQ(Order(), "CDGE");
    history.Undo();
    EXPECT_EQ(Order(), "CDEG");
}

// A member left selected after its group went would die with the step once that is dropped from the history.
TEST_F(EditActions, AGroupThatLeavesThePageTakesItsSelectedMemberOutOfTheSelection)
{
    AddFive();
    SelectLetters("AB");
    ASSERT_TRUE(XEditActions::Group(controller));
    SelectLetters("A");
    // The selection holds the member and not the group, so dropping just the removed figure itself
    // from the selection would leave A behind.
    ASSERT_EQ(selection().GetFirstFig(), figs[0]);
    ASSERT_TRUE(XEditActions::Delete(controller));
    EXPECT_EQ(selection().GetCount(), 0);
}
