/*
 * Checks the command that rearranges pages, on a project and a fake host that hold the same three
 * pages. The fixture gives each page a tab and a membership, and the tests compare both orders as
 * text, with the shown tab in brackets.
 */
#include "document/XCmdPageReorder.h"

#include "XFakePageHost.h"
#include "document/XProject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
XArray<int> Order(std::initializer_list<int> indexes)
{
    XArray<int> order;
    for (int i : indexes) {
        order.Append(i);
    }
    return order;
}

class Reorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"one", "two", "three"}) {
            auto* page = new XFakePage(name, &deaths);
            host.AddPageTab(page, name);
            project.AddMember(page);
        }
        host.ShowPage(0);
    }
    void TearDown() override
    {
        // The commands are locals of the tests, so their references are gone before the pages are
        // deleted here.
        for (XProjectMember* page : host.tabs) {
            delete page;
        }
    }

    std::string Members() const
    {
        std::string out;
        for (XProjectMember* member : project.GetMembers()) {
            out += (out.empty() ? "" : " ") + std::string(member->GetPageName().CStr());
        }
        return out;
    }

    int deaths = 0;
    XFakePageHost host;
    XProject project;
};

TEST_F(Reorder, RedoPutsTabsAndMembersInTheNewOrderAndUndoPutsThemBack)
{
    // An entry is the old index of the page for that place: 2, 0, 1 gives three, one, two. Page
    // "one" stays shown although its tab moves.
    XCmdPageReorder command(nullptr, &project, &host, Order({2, 0, 1}));
    ASSERT_TRUE(command.IsEffective());
    command.Redo();
    EXPECT_EQ("three [one] two", host.Tabs());
    EXPECT_EQ("three one two", Members());
    command.Undo();
    EXPECT_EQ("[one] two three", host.Tabs());
    EXPECT_EQ("one two three", Members());
}

TEST_F(Reorder, OrdersThatAreNoRearrangementMakeAnEmptyCommand)
{
    // The identity changes nothing; the others are too short, too long, repeat an index or leave
    // the range 0 to 2.
    const XArray<int> orders[] = {
        Order({0, 1, 2}), Order({0, 1}), Order({0, 1, 2, 3}), Order({0, 0, 1}), Order({0, 1, 3}), Order({-1, 0, 1}),
    };
    for (const XArray<int>& order : orders) {
        XCmdPageReorder command(nullptr, &project, &host, order);
        EXPECT_FALSE(command.IsEffective());
        command.Redo();
        EXPECT_EQ("[one] two three", host.Tabs());
    }
}

TEST_F(Reorder, HoldsEveryPageWhileItLives)
{
    {
        // Building the command moves nothing, so tabs[0] is still "one", held by its tab and the
        // command.
        XCmdPageReorder command(nullptr, &project, &host, Order({1, 0, 2}));
        EXPECT_EQ(2, host.tabs[0]->GetRefCount());
    }
    EXPECT_EQ(1, host.tabs[0]->GetRefCount());
    EXPECT_EQ(0, deaths);
}
} // namespace
