// Adding and deleting pages: tabs, members, references and the lifetime of pages that are out.
#include "document/XCmdPageAdd.h"
#include "document/XCmdPageDel.h"

#include "XFakePageHost.h"
#include "document/XProject.h"
#include "editing/XCmdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class XDoNothing : public XCommand
{
public:
    XDoNothing() : XCommand(nullptr, "Nothing") {}
    void Redo() override {}
    void Undo() override {}
};

// A document with pages shown as tabs of a fake host, each page made as the main frame makes it: a tab (one
// reference) and a member of the project.
class PageCommands : public ::testing::Test
{
protected:
    void TearDown() override
    {
        project.reset();
        for (XProjectMember* page : host.tabs) {
            delete page;
        }
    }

    XFakePage* NewPage(const char* name)
    {
        XFakePage* page = new XFakePage(name, &deaths);
        host.AddPageTab(page, name);
        project->AddMember(page);
        return page;
    }

    // The user's Add page: a new last tab, recorded as done.
    XFakePage* AddPage(const char* name)
    {
        XFakePage* page = NewPage(name);
        History()->Add(new XCmdPageAdd(nullptr, project.get(), &host, page));
        return page;
    }

    // The user's Delete page on the shown tab.
    void DeleteShownPage()
    {
        const int index = host.GetShownPage();
        auto* command = new XCmdPageDel(nullptr, project.get(), &host, host.GetPageAt(index), index);
        command->Redo();
        History()->Add(command);
    }

    std::string Members() const
    {
        std::string out;
        for (XProjectMember* member : project->GetMembers()) {
            out += (out.empty() ? "" : " ") + std::string(member->GetPageName().CStr());
        }
        return out;
    }

    XCmdManager* History() const { return project->GetCmdManager(); }

    int deaths = 0;
    XFakePageHost host;
    std::unique_ptr<XProject> project = std::make_unique<XProject>();
};

TEST_F(PageCommands, AddUndoRedoTakesThePageOutAndBringsItBackLast)
{
    NewPage("one");
    NewPage("two");
    XFakePage* three = AddPage("three");
    EXPECT_EQ("one two [three]", host.Tabs());
    EXPECT_EQ(2, three->GetRefCount());  // its tab and the command

    History()->Undo();
    EXPECT_EQ("one [two]", host.Tabs());
    EXPECT_EQ("one two", Members());
    EXPECT_EQ(1, three->GetRefCount());
    EXPECT_EQ(0, deaths);

    History()->Redo();
    EXPECT_EQ("one two [three]", host.Tabs());
    EXPECT_EQ("one two three", Members());
    EXPECT_EQ(2, three->GetRefCount());
}

TEST_F(PageCommands, DeletingTheFirstPageAndUndoingPutsItsTabBackFirstButItsMemberLast)
{
    NewPage("one");
    NewPage("two");
    NewPage("three");
    host.ShowPage(0);
    DeleteShownPage();
    EXPECT_EQ("[two] three", host.Tabs());
    EXPECT_EQ("two three", Members());

    History()->Undo();
    EXPECT_EQ("[one] two three", host.Tabs());
    EXPECT_EQ("two three one", Members());

    History()->Redo();
    EXPECT_EQ("[two] three", host.Tabs());
}

TEST_F(PageCommands, AnAddedPageThatWasUndoneDiesOnceWhenTheNextCommandDropsTheRedo)
{
    NewPage("one");
    AddPage("two");
    History()->Undo();
    EXPECT_EQ(0, deaths);
    History()->Add(new XDoNothing);
    EXPECT_EQ(1, deaths);
    EXPECT_EQ("[one]", host.Tabs());
    project.reset();
    EXPECT_EQ(1, deaths);
}

TEST_F(PageCommands, ADeletedPageLivesUntilItsCommandGoesAndDiesOnce)
{
    NewPage("one");
    NewPage("two");
    DeleteShownPage();
    EXPECT_EQ(0, deaths);
    project.reset();  // the history goes, and with it the last reference on the deleted page
    EXPECT_EQ(1, deaths);
    EXPECT_EQ("[one]", host.Tabs());
}

TEST_F(PageCommands, APageNamedByTwoCommandsDiesWithTheLastOfThem)
{
    NewPage("one");
    XFakePage* two = AddPage("two");
    DeleteShownPage();  // deletes "two", which the add command also holds
    EXPECT_EQ(2, two->GetRefCount());
    History()->Undo();
    History()->Undo();
    EXPECT_EQ("[one]", host.Tabs());
    History()->Add(new XDoNothing);  // both commands go, in the order the redo list holds them
    EXPECT_EQ(1, deaths);
}

TEST_F(PageCommands, APageWithATabIsNeverDeletedThroughItsCommands)
{
    NewPage("one");
    AddPage("two");
    project.reset();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ("one [two]", host.Tabs());
}

TEST_F(PageCommands, CommandsAreNamedFromTheTextTable)
{
    XFakePage* page = NewPage("one");
    XCmdPageAdd add(nullptr, project.get(), &host, page);
    XCmdPageDel del(nullptr, project.get(), &host, page, 0);
    EXPECT_EQ(XString("添加页面"), add.GetName());
    EXPECT_EQ(XString("删除页面"), del.GetName());
    EXPECT_TRUE(add.IsKindOf(XCmdPageMember::ClassInfo()));
    EXPECT_TRUE(del.IsKindOf(XCommand::ClassInfo()));
}
} // namespace
