#include "editing/XCmdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/XMemPool.h"
#include "editing/XCommand.h"
#include "figures/XFig.h"
#include "figures/XFigLayer.h"

namespace {

using XLog = std::vector<std::string>;

// Logs its undo, redo and deletion; taken from its own pool like every real command.
class XLoggingCmd : public XCommand
{
    X_DECLARE_POOLED(XLoggingCmd)

public:
    XLoggingCmd(const char* name, XLog* log) : XCommand(nullptr, name), log(log) {}
    ~XLoggingCmd() override { log->push_back(std::string("delete ") + name.CStr()); }

    void Redo() override { log->push_back(std::string("redo ") + name.CStr()); }
    void Undo() override { log->push_back(std::string("undo ") + name.CStr()); }

private:
    XLog* log;  // owned by the test
};

X_IMPLEMENT_POOLED(XLoggingCmd, 4)

// Takes a figure off its layer and keeps it alive by one reference, as the delete command does.
class XRemoveFigCmd : public XCommand
{
public:
    XRemoveFigCmd(XLayer* layer, XFig* fig) : XCommand(nullptr, "Delete"), layer(layer), fig(fig)
    {
        fig->IncRef();
        layer->RemoveFig(fig);
    }
    ~XRemoveFigCmd() override { fig->Release(); }

    void Redo() override { layer->RemoveFig(fig); }
    void Undo() override { layer->AddFig(fig); }

private:
    XLayer* layer;  // owned by the test
    XFig* fig;      // one reference held
};

class XCountedFig : public XFig
{
public:
    XCountedFig(int* deaths) : XFig(0, 0, 10, 10), deaths(deaths) {}
    ~XCountedFig() override { ++*deaths; }

private:
    int* deaths;  // owned by the test
};


}  // namespace

TEST(XCmdManager, NewCommandAfterUndoDeletesTheUndoneCommandAtOnce)
{
    XLog log;
    XCmdManager manager;
    XCommand* a = new XLoggingCmd("A", &log);
    manager.Add(a);
    manager.Add(new XLoggingCmd("B", &log));
    manager.Undo();
    XCommand* c = new XLoggingCmd("C", &log);
    manager.Add(c);

    EXPECT_EQ(log, (XLog{"undo B", "delete B"}));
    EXPECT_EQ(manager.GetUndoCount(), 2);
    EXPECT_EQ(manager.GetRedoCount(), 0);
    EXPECT_EQ(manager.GetLastCommand(), c);

    // B is gone for good: redo does nothing, and undoing walks C then A.
    manager.Redo();
    manager.Undo();
    manager.Undo();
    EXPECT_EQ(log, (XLog{"undo B", "delete B", "undo C", "undo A"}));
    EXPECT_EQ(manager.GetLastCommand(), nullptr);
}

TEST(XCmdManager, AddNeverRunsTheCommand)
{
    XLog log;
    XCmdManager manager;
    manager.Add(new XLoggingCmd("A", &log));
    EXPECT_TRUE(log.empty());
}

TEST(XCmdManager, UndoAndRedoOnEmptyListsChangeNothing)
{
    XLog log;
    XCmdManager manager;
    manager.Undo();
    manager.Redo();
    EXPECT_EQ(manager.GetUndoCount(), 0);
    EXPECT_EQ(manager.GetRedoCount(), 0);
    EXPECT_EQ(manager.GetLastCommand(), nullptr);
    EXPECT_EQ(manager.GetLastSerial(), XCmdManager::noSerial);

    manager.Add(new XLoggingCmd("A", &log));
    manager.Redo();
    EXPECT_EQ(manager.GetUndoCount(), 1);
    EXPECT_EQ(manager.GetRedoCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST(XCmdManager, RedoTakesTheMostRecentlyUndoneFirst)
{
    XLog log;
    XCmdManager manager;
    manager.Add(new XLoggingCmd("A", &log));
    manager.Add(new XLoggingCmd("B", &log));
    manager.Undo();
    manager.Undo();
    manager.Redo();
    EXPECT_EQ(log, (XLog{"undo B", "undo A", "redo A"}));
    EXPECT_EQ(manager.GetUndoCount(), 1);
    EXPECT_EQ(manager.GetRedoCount(), 1);
}

TEST(XCmdManager, NullEntriesMoveBetweenTheListsWithoutBeingCalled)
{
    XLog log;
    XCmdManager manager;
    manager.Add(new XLoggingCmd("A", &log));
    manager.Add(nullptr);
    EXPECT_EQ(manager.GetUndoCount(), 2);
    EXPECT_EQ(manager.GetLastCommand(), nullptr);

    manager.Undo();
    EXPECT_EQ(manager.GetUndoCount(), 1);
    EXPECT_EQ(manager.GetRedoCount(), 1);
    EXPECT_TRUE(log.empty());

    manager.Undo();
    manager.Redo();
    manager.Redo();
    EXPECT_EQ(log, (XLog{"undo A", "redo A"}));
    EXPECT_EQ(manager.GetUndoCount(), 2);
    EXPECT_EQ(manager.GetRedoCount(), 0);
}

TEST(XCmdManager, DestructionDeletesTheCommandsOfBothLists)
{
    XLog log;
    {
        XCmdManager manager;
        manager.Add(new XLoggingCmd("A", &log));
        manager.Add(new XLoggingCmd("B", &log));
        manager.Undo();
    }
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "undo B");
    EXPECT_EQ(std::count(log.begin(), log.end(), "delete A"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "delete B"), 1);
}

// The saved marker is the serial number of the newest undoable command when the page was written.
TEST(XCmdManager, ModifiedMarkFollowsUndoAndRedoAroundTheSavedState)
{
    XLog log;
    XCmdManager manager;
    EXPECT_FALSE(manager.IsModifiedSince(manager.GetLastSerial()));

    // A page that was never saved is modified as soon as there is something to undo.
    const uint64_t neverSaved = XCmdManager::noSerial;
    manager.Add(new XLoggingCmd("A", &log));
    EXPECT_TRUE(manager.IsModifiedSince(neverSaved));

    manager.Add(new XLoggingCmd("B", &log));
    const uint64_t saved = manager.GetLastSerial();
    EXPECT_FALSE(manager.IsModifiedSince(saved));

    // Save, change, undo the change: not modified again.
    manager.Add(new XLoggingCmd("C", &log));
    EXPECT_TRUE(manager.IsModifiedSince(saved));
    manager.Undo();
    EXPECT_FALSE(manager.IsModifiedSince(saved));

    // Undo past the saved state: modified; redo: not modified.
    manager.Undo();
    EXPECT_TRUE(manager.IsModifiedSince(saved));
    manager.Redo();
    EXPECT_FALSE(manager.IsModifiedSince(saved));

    // Undoing back to an empty list is the saved state of a page saved empty.
    manager.Undo();
    manager.Undo();
    EXPECT_FALSE(manager.IsModifiedSince(XCmdManager::noSerial));
}

TEST(XCmdManager, CommandInTheStorageOfADeletedOneDoesNotPassForIt)
{
    XLog log;
    XCmdManager manager;
    manager.Add(new XLoggingCmd("W", &log));
    XCommand* x = new XLoggingCmd("X", &log);
    manager.Add(x);
    const uint64_t saved = manager.GetLastSerial();

    manager.Undo();
    manager.Add(new XLoggingCmd("Y", &log));  // deletes X, freeing its pool slot
    XCommand* z = new XLoggingCmd("Z", &log);
    manager.Add(z);

#ifndef QUOREL_PLAIN_ALLOC
    // The pool hands out the slot freed last, so Z sits exactly where X was.
    EXPECT_EQ(z, x);
#endif
    EXPECT_TRUE(manager.IsModifiedSince(saved));
    manager.Undo();
    EXPECT_TRUE(manager.IsModifiedSince(saved));
}

TEST(XCmdManager, SerialNumbersAreNeverReused)
{
    XLog log;
    XCmdManager manager;
    manager.Add(new XLoggingCmd("A", &log));
    const uint64_t first = manager.GetLastSerial();
    manager.Undo();
    manager.Add(new XLoggingCmd("B", &log));
    const uint64_t second = manager.GetLastSerial();
    EXPECT_NE(first, XCmdManager::noSerial);
    EXPECT_GT(second, first);

    // A command keeps its number through undo and redo.
    manager.Undo();
    manager.Redo();
    EXPECT_EQ(manager.GetLastSerial(), second);
}

TEST(XCmdManager, ClosingDeletesFiguresOnlyCommandsStillHeld)
{
    int deaths = 0;
    XFigLayer layer(nullptr);
    XFig* removed = new XCountedFig(&deaths);
    XFig* restored = new XCountedFig(&deaths);
    layer.AddFig(removed);
    layer.AddFig(restored);
    {
        XCmdManager manager;
        manager.Add(new XRemoveFigCmd(&layer, removed));
        manager.Add(new XRemoveFigCmd(&layer, restored));
        manager.Undo();  // `restored` is back on the layer; its command now waits in the redo list
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(removed->GetRefCount(), 1);
    }
    // The removed figure had nothing but its command; the restored one still belongs to the layer.
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(layer.GetFigs().Count(), 1);
    EXPECT_EQ(*layer.GetFigs().begin(), restored);
    EXPECT_EQ(restored->GetRefCount(), 1);
}
