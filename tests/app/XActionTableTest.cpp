// The action table against the menu bar and the two toolbars built from it: every action shows exactly where its
// kind says, nothing shows without an action, every text it names exists, and only Save, Save All, Undo and Redo
// follow the history.
#include "app/XActionTable.h"
#include "app/XCommandIds.h"
#include "app/XMainMenuBar.h"
#include "app/XMainToolBar.h"
#include "app/XStyleToolBar.h"
#include "text/XTextDefaults.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;
using Kind = XAction::Kind;

// Where one id shows in the built bars.
struct Places
{
    std::vector<wxItemKind> menuItems;  // the kind of each menu item
    struct Tool
    {
        bool mainBar;
        wxItemKind kind;
        bool dropDown;
        bool isControl;  // a control whose window has the id
    };
    std::vector<Tool> tools;
};

// Recurses into submenus and records only their leaves; the entry that opens a submenu is not
// recorded itself. Each sighting is appended under its id, so an id used by two menu items ends up
// with two entries, which the size checks in the tests catch.
void CollectMenuItems(const wxMenu* menu, std::map<int, Places>& places)
{
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator()) {
            continue;
        }
        if (item->IsSubMenu()) {
            CollectMenuItems(item->GetSubMenu(), places);
            continue;
        }
        places[item->GetId()].menuItems.push_back(item->GetKind());
    }
}

// Adds to the same map the menu pass filled, so one entry gathers all the places of an id.
// `mainBar` is stored with each tool, because afterwards nothing else tells the two toolbars
// apart.
void CollectTools(wxAuiToolBar* bar, bool mainBar, std::map<int, Places>& places)
{
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
        wxAuiToolBarItem* item = bar->FindToolByIndex(int(i));
        if (item->GetKind() == wxITEM_SEPARATOR) {
            continue;
        }
        // A control is filed under the id of its window, not of its toolbar item. The kind and
        // drop-down values stored here are fillers: for a combo box the tests look at `isControl`
        // alone.
        if (item->GetWindow() != nullptr) {
            places[item->GetWindow()->GetId()].tools.push_back({mainBar, wxITEM_NORMAL, false, true});
            continue;
        }
        places[item->GetId()].tools.push_back({mainBar, wxItemKind(item->GetKind()), item->HasDropDown(), false});
    }
}

class ActionTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame is not shown; it serves as the parent of both toolbars, which is why they are
        // created with plain `new` and go with it on Destroy. The menu bar is not attached to the
        // frame, so the fixture has to own it.
        frame = new wxFrame(nullptr, wxID_ANY, "actions");
        menuBar = std::make_unique<XMainMenuBar>();
        for (size_t m = 0; m < menuBar->GetMenuCount(); ++m) {
            CollectMenuItems(menuBar->GetMenu(m), places);
        }
        CollectTools(new XMainToolBar(frame), true, places);
        CollectTools(new XStyleToolBar(frame), false, places);
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    std::unique_ptr<XMainMenuBar> menuBar;
    std::map<int, Places> places;  // every id the bars show
};

TEST_F(ActionTable, HoldsEachIdOnceInIdOrderAndFindsIt)
{
    // Starting at -1 requires the first id to be zero or more. The strict comparison then covers
    // both faults at once: ids 7, 7 fail just as 7, 6 do.
    int previous = -1;
    for (const XAction& action : XActionTable::All()) {
        EXPECT_LT(previous, action.id) << "out of order or twice: " << action.id;
        previous = action.id;
        // Compares addresses, not contents: Find has to return the table's own entry, not a copy
        // or another row with equal fields.
        EXPECT_EQ(&action, XActionTable::Find(action.id));
    }
    // The items of the line popups are not actions of their own.
    for (int id : {int(Ids::idWeightItemFirst), int(Ids::idPatternItemLast), int(Ids::idEndsItemLast),
                   XActionTable::separator}) {
        EXPECT_EQ(nullptr, XActionTable::Find(id)) << id;
    }
}

TEST_F(ActionTable, EveryActionShowsExactlyWhereItsKindSays)
{
    for (const XAction& action : XActionTable::All()) {
        SCOPED_TRACE(testing::Message() << "id " << action.id << " " << (action.stem ? action.stem : "(box)"));
        // operator[] inserts an empty entry for an id no bar shows, so a missing action reads as
        // zero items and zero tools. GoogleTest builds a new fixture for each test, so these
        // insertions do not reach NothingShowsWithoutAnAction.
        const Places& shown = places[action.id];
        EXPECT_LE(shown.menuItems.size(), 1u) << "more than one menu item";
        EXPECT_LE(shown.tools.size(), 1u) << "more than one tool";
        switch (action.kind) {
        case Kind::normal:
        case Kind::check:
        case Kind::radio:
            // One place is enough: an action may be in the menu, on a toolbar or in both, and
            // whatever is there must have the kind the action asks for.
            EXPECT_FALSE(shown.menuItems.empty() && shown.tools.empty()) << "neither a menu item nor a tool";
            for (wxItemKind kind : shown.menuItems) {
                EXPECT_EQ(action.ItemKind(), kind);
            }
            for (const Places::Tool& tool : shown.tools) {
                EXPECT_FALSE(tool.isControl);
                EXPECT_FALSE(tool.dropDown);
                EXPECT_EQ(action.ItemKind(), tool.kind);
            }
            break;
        case Kind::dropDown:
            EXPECT_TRUE(shown.menuItems.empty());
            // Fatal, unlike the checks around it, because the next lines index tools[0]. A failure
            // here ends the test, so later actions go unchecked until it is mended.
            ASSERT_EQ(1u, shown.tools.size());
            EXPECT_FALSE(shown.tools[0].isControl);
            EXPECT_TRUE(shown.tools[0].dropDown);
            EXPECT_EQ(wxITEM_NORMAL, shown.tools[0].kind);
            break;
        case Kind::comboBox:
            EXPECT_TRUE(shown.menuItems.empty());
            ASSERT_EQ(1u, shown.tools.size());
            EXPECT_TRUE(shown.tools[0].isControl);
            break;
        }
    }
}

TEST_F(ActionTable, NothingShowsWithoutAnAction)
{
    // Without this, bars that built nothing would let the loop below pass without checking a
    // single id.
    ASSERT_FALSE(places.empty());
    for (const auto& [id, shown] : places) {
        EXPECT_NE(nullptr, XActionTable::Find(id)) << "id " << id << " shows without an action";
    }
}

TEST_F(ActionTable, EveryTextAnItemShowsIsInTheTextTable)
{
    auto expectKnown = [](const std::string& key) {
        EXPECT_NE(nullptr, XTextDefaults::Find(key.c_str(), "GUI")) << key;
    };
    for (const XAction& action : XActionTable::All()) {
        const Places& shown = places[action.id];
        if (action.kind == Kind::comboBox) {
            EXPECT_EQ(nullptr, action.stem) << action.id;
            continue;
        }
        // Must stop the test, since building a std::string from a null pointer is undefined. Combo
        // boxes have left the loop body by now; they are required to have no stem.
        ASSERT_NE(nullptr, action.stem) << action.id;
        const std::string stem = action.stem;
        if (!shown.menuItems.empty()) {
            expectKnown(stem + ".title");
        }
        // A tool needs a name and a tip. The tip comes from `tipKey` when the action sets one,
        // otherwise from the stem, as in stem + ".tips".
        if (!shown.tools.empty()) {
            expectKnown(stem + ".name");
            expectKnown(action.tipKey != nullptr ? std::string(action.tipKey) : stem + ".tips");
        }
        expectKnown(stem + ".status");
    }
}

TEST_F(ActionTable, OnlySaveSaveAllUndoAndRedoFollowTheHistory)
{
    std::set<int> followers;
    for (const XAction& action : XActionTable::All()) {
        if (action.update != XAction::Update::onHistoryChange) {
            continue;
        }
        followers.insert(action.id);
        EXPECT_NE(XCommandRules::Rule::none, action.rule) << action.id;
        // ShowDocumentState sets the menu item and the main toolbar's tool.
        const Places& shown = places[action.id];
        EXPECT_EQ(1u, shown.menuItems.size()) << action.id;
        for (const Places::Tool& tool : shown.tools) {
            EXPECT_TRUE(tool.mainBar) << action.id;
        }
    }
    // Comparing whole sets reports a follower too many as well as one missing, whatever order the
    // table lists them in.
    EXPECT_EQ((std::set<int>{Ids::idSave, Ids::idSaveAll, Ids::idUndo, Ids::idRedo}), followers);
}
} // namespace
