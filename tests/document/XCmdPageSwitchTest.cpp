// Switching and renaming pages through the host, recording nothing on the way.
#include "document/XCmdPageRename.h"
#include "document/XCmdPageSwitch.h"

#include "XFakePageHost.h"

#include <gtest/gtest.h>

namespace
{
// No project is needed here: the pages exist only as tabs, and the fixture deletes them itself.
class SwitchAndRename : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"one", "two", "three"}) {
            host.AddPageTab(new XFakePage(name, &deaths), name);
        }
    }
    void TearDown() override
    {
        for (XProjectMember* page : host.tabs) {
            delete page;
        }
    }

    int deaths = 0;
    XFakePageHost host;
};

TEST_F(SwitchAndRename, SwitchShowsTheIndexAfterOnRedoAndBeforeOnUndo)
{
    host.ShowPage(2);
    // The command gets the index before and the index after. Tab 2 is already shown when it is
    // made, as it would be after a user's switch, so the test starts with Undo.
    XCmdPageSwitch command(nullptr, &host, 0, 2);
    EXPECT_EQ(XString("页面切换"), command.GetName());
    command.Undo();
    EXPECT_EQ("[one] two three", host.Tabs());
    command.Redo();
    EXPECT_EQ("one two [three]", host.Tabs());
}

TEST_F(SwitchAndRename, SwitchToATabThatIsGoneChangesNothing)
{
    // Index 7 is beyond the three tabs. The tab added last is the one shown, so "three" must stay
    // in brackets.
    XCmdPageSwitch command(nullptr, &host, 1, 7);
    command.Redo();
    EXPECT_EQ("one two [three]", host.Tabs());
}

TEST_F(SwitchAndRename, RenameSetsTheNewTextOnRedoAndTheOldOnUndo)
{
    // Tab 1 is renamed while "three" is shown, and neither direction may change the shown tab.
    XCmdPageRename command(nullptr, &host, 1, "two", "deux");
    EXPECT_EQ(XString("更改页面名称"), command.GetName());
    command.Redo();
    EXPECT_EQ("one deux [three]", host.Tabs());
    command.Undo();
    EXPECT_EQ("one two [three]", host.Tabs());
}
} // namespace
