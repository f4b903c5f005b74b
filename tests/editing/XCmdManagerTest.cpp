/*
 * Drives the command history through runs, undos, redos and saves, and checks the order in which
 * commands run and are deleted, the modified state and what listeners are told. Small commands
 * write their calls into a log, so a whole session can be compared with one list of strings. The
 * history owns the commands given to Execute and deletes them when they are dropped or when it is
 * destroyed itself. Logs, layers and listeners belong to the tests and are declared before the
 * history, so that they are still there when its commands are deleted.
 */
#include "editing/XCmdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/XMemPool.h"
#include "editing/XCommand.h"
#include "editing/XHistoryListener.h"
#include "figures/XFig.h"
#include "figures/XFigLayer.h"

namespace {

using XLog = std::vector<std::string>;

// Logs its first run, undo, redo and deletion; taken from its own pool like every real command.
class XLoggingCmd : public XCommand
{
    X_DECLARE_POOLED(XLoggingCmd)

public:
    XLoggingCmd(const char* name, XLog* log) : XCommand(name), log(log) {}
    ~XLoggingCmd() override { log->push_back(std::string("delete ") + name.CStr()); }

    void Do() override { log->push_back(std::string("do ") + name.CStr()); }
    void Redo() override { log->push_back(std::string("redo ") + name.CStr()); }
    void Undo() override { log->push_back(std::string("undo ") + name.CStr()); }

private:
    XLog* log;  // owned by the test
};

X_IMPLEMENT_POOLED(XLoggingCmd, 4)

// Changes only what is looked at, as a page switch does.
class XLookingCmd : public XCommand
{
public:
    XLookingCmd() : XCommand("Look") {}
    void Redo() override {}
    void Undo() override {}
    bool CountsAsEdit() const override { return false; }
};

// Takes a figure off its layer and keeps it alive by one reference, as the delete command does.
class XRemoveFigCmd : public XCommand
{
public:
    // The reference is needed because the layer gives up its own when the figure is removed;
    // without it the figure would be gone before Undo could put it back.
    XRemoveFigCmd(XLayer* layer, XFig* fig) : XCommand("Delete"), layer(layer), fig(fig) { fig->IncRef(); }
    ~XRemoveFigCmd() override { fig->Release(); }

    // There is no Do here, so the first run relies on the base class passing it on to Redo.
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
    // Counting in the destructor lets a test see when the last reference went, without touching
    // the dead figure.
    ~XCountedFig() override { ++*deaths; }

private:
    int* deaths;  // owned by the test
};

// Writes down every change it is told of, with the modified state the history reports at that moment.
class XChangeLog : public XHistoryListener
{
public:
    void OnHistoryChanged(XCmdManager& history, Change change) override
    {
        // Indexed by the value of the change, so the names must stay in the order of the
        // enumerators. A star is added when the history is modified at that moment.
        static const char* const names[] = {"done", "undone", "redone", "saved"};
        log.push_back(std::string(names[int(change)]) + (history.IsModified() ? "*" : ""));
    }

    XLog log;
};

}  // namespace

TEST(XCmdManager, ExecuteRunsTheCommandOnceAndRedoAgainAfterUndo)
{
    XLog log;
    XCmdManager history;
    history.Execute(new XLoggingCmd("A", &log));
    history.Undo();
    history.Redo();
    EXPECT_EQ(log, (XLog{"do A", "undo A", "redo A"}));
}

TEST(XCmdManager, ByDefaultTheFirstRunIsARedo)
{
    XFigLayer layer(nullptr);
    int deaths = 0;
    XFig* fig = new XCountedFig(&deaths);
    layer.AddFig(fig);
    XCmdManager history;
    history.Execute(new XRemoveFigCmd(&layer, fig));
    // The command defines Redo but not Do, so an empty layer proves that Execute got there through
    // the default.
    EXPECT_EQ(0, layer.GetFigs().Count());
}

TEST(XCmdManager, NewCommandAfterUndoDeletesTheUndoneCommandAtOnce)
{
    XLog log;
    XCmdManager history;
    history.Execute(new XLoggingCmd("A", &log));
    history.Execute(new XLoggingCmd("B", &log));
    history.Undo();
    XCommand* c = new XLoggingCmd("C", &log);
    history.Execute(c);

    // B is deleted before C runs, so the redo list is already empty while the new command does its
    // work. A and C are left to undo.
    EXPECT_EQ(log, (XLog{"do A", "do B", "undo B", "delete B", "do C"}));
    EXPECT_EQ(history.GetUndoCount(), 2);
    EXPECT_EQ(history.GetRedoCount(), 0);
    EXPECT_EQ(history.GetLastCommand(), c);

    // B is gone for good: redo does nothing, and undoing walks C then A.
    log.clear();
    history.Redo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(log, (XLog{"undo C", "undo A"}));
    EXPECT_EQ(history.GetLastCommand(), nullptr);
}

TEST(XCmdManager, UndoAndRedoOnEmptyListsAndNullCommandsChangeNothing)
{
    XLog log;
    XChangeLog changes;
    XCmdManager history;
    history.AddListener(&changes);
    history.Undo();
    history.Redo();
    history.Execute(nullptr);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(history.GetRedoCount(), 0);
    EXPECT_EQ(history.GetLastCommand(), nullptr);
    // Calls that had nothing to do must not be announced either.
    EXPECT_TRUE(changes.log.empty());

    history.Execute(new XLoggingCmd("A", &log));
    // A was run but never undone, so there is nothing to redo and it must not run a second time.
    history.Redo();
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_EQ(history.GetRedoCount(), 0);
    EXPECT_EQ(log, (XLog{"do A"}));
    history.RemoveListener(&changes);
}

TEST(XCmdManager, RedoTakesTheMostRecentlyUndoneFirst)
{
    XLog log;
    XCmdManager history;
    history.Execute(new XLoggingCmd("A", &log));
    history.Execute(new XLoggingCmd("B", &log));
    log.clear();
    history.Undo();
    history.Undo();
    history.Redo();
    // B was undone first and A last, so redo starts with A. B then still waits, which leaves one
    // command in each list.
    EXPECT_EQ(log, (XLog{"undo B", "undo A", "redo A"}));
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_EQ(history.GetRedoCount(), 1);
}

TEST(XCmdManager, DestructionDeletesTheCommandsOfBothLists)
{
    XLog log;
    {
        XCmdManager history;
        history.Execute(new XLoggingCmd("A", &log));
        history.Execute(new XLoggingCmd("B", &log));
        // Leaves A in the undo list and B in the redo list, so the destructor has to empty both.
        history.Undo();
    }
    // Exactly one deletion each; the order between the two lists is left open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "delete A"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "delete B"), 1);
}

// Each step of a session and whether the document counts as modified afterwards.
TEST(XCmdManager, ModifiedStateFollowsDoUndoRedoAndSaveButNotLooking)
{
    enum Step { doIt, look, undo, redo, save };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        bool modified;
    };
    // The saved state is a place in the history, not a number of steps. In "... and that change
    // undone" the second change is saved, undone and then deleted by a new one; undoing that one
    // leads back to the first change, never to the saved state, so the document stays modified.
    // Looks are stepped over: undoing a look after a save leaves the document unmodified, while
    // undoing the change before it does not.
    const Case cases[] = {
        {"new history", {}, false},
        {"one change", {doIt}, true},
        {"change undone", {doIt, undo}, false},
        {"change undone and redone", {doIt, undo, redo}, true},
        {"saved", {doIt, save}, false},
        {"saved, then changed", {doIt, save, doIt}, true},
        {"change after save undone", {doIt, save, doIt, undo}, false},
        {"undone past the save", {doIt, doIt, save, undo}, true},
        {"undone past the save and redone", {doIt, doIt, save, undo, redo}, false},
        {"undone past the save, then a new change", {doIt, doIt, save, undo, doIt}, true},
        {"... and that change undone", {doIt, doIt, save, undo, doIt, undo}, true},
        {"saved empty, changed and undone", {save, doIt, undo}, false},
        {"undone to empty after a save", {doIt, save, undo}, true},
        {"saved again where it was", {doIt, save, undo, save}, false},
        {"only looked", {look}, false},
        {"looked twice, one undone", {look, look, undo}, false},
        {"saved, then looked", {doIt, save, look}, false},
        {"saved, looked, the look undone", {doIt, save, look, undo}, false},
        {"saved, looked, undone past the save", {doIt, save, look, undo, undo}, true},
        {"looked, then changed", {look, doIt}, true},
        {"changed after a look, undone", {look, doIt, undo}, false},
        {"looked between change and save, undone", {doIt, look, save, undo}, false},
        {"saved after a look, change undone", {doIt, look, save, undo, undo}, true},
        {"change undone, then looked", {doIt, save, undo, look}, true},
        {"looked after a change undone back to the save", {doIt, save, doIt, undo, look}, false},
    };
    for (const Case& c : cases) {
        XLog log;
        // A fresh history per case, declared after the log because its destructor still deletes
        // commands that write there.
        XCmdManager history;
        for (Step step : c.steps) {
            switch (step) {
            case doIt:
                history.Execute(new XLoggingCmd("A", &log));
                break;
            case look:
                history.Execute(new XLookingCmd);
                break;
            case undo:
                history.Undo();
                break;
            case redo:
                history.Redo();
                break;
            case save:
                history.MarkSaved();
                break;
            }
        }
        // Asked once after the last step, so an empty list of steps tests the history as it was
        // made.
        EXPECT_EQ(c.modified, history.IsModified()) << c.what;
    }
}

TEST(XCmdManager, ListenersAreToldOfEveryChangeAfterItHappened)
{
    XLog log;
    XChangeLog first;
    XChangeLog second;
    XCmdManager history;
    history.AddListener(&first);
    history.AddListener(&second);
    history.AddListener(&first);  // not told twice

    history.Execute(new XLoggingCmd("A", &log));
    history.MarkSaved();
    history.Undo();
    history.Redo();
    history.RemoveListener(&second);
    history.Execute(new XLoggingCmd("B", &log));

    // The save is made with A done, so undoing A shows a star and redoing it does not. A single
    // entry per change also shows that adding the listener twice had no effect.
    EXPECT_EQ(first.log, (XLog{"done*", "saved", "undone*", "redone", "done*"}));
    // Taken off before B ran, so the last entry is missing.
    EXPECT_EQ(second.log, (XLog{"done*", "saved", "undone*", "redone"}));
    history.RemoveListener(&first);
}

TEST(XCmdManager, AListenerMayRemoveItselfWhileItIsTold)
{
    class XOnce : public XHistoryListener
    {
    public:
        void OnHistoryChanged(XCmdManager& history, Change) override
        {
            ++told;
            // The list of listeners changes while the history is walking through it; the next
            // listener must still get its turn.
            history.RemoveListener(this);
        }
        int told = 0;
    };
    XLog log;
    XOnce once;
    XChangeLog after;
    XCmdManager history;
    history.AddListener(&once);
    history.AddListener(&after);
    history.Execute(new XLoggingCmd("A", &log));
    history.Undo();
    EXPECT_EQ(1, once.told);
    // The second listener hears the very change during which the first one left. The undo returns
    // to the empty, never saved history, hence no star.
    EXPECT_EQ(after.log, (XLog{"done*", "undone"}));
    history.RemoveListener(&after);
}

// Guards against recognising the saved state by the address of its last command. X is last at the
// save, then deleted, and Z may be built in the same memory with X's address.
TEST(XCmdManager, CommandInTheStorageOfADeletedOneDoesNotPassForIt)
{
    XLog log;
    XCmdManager history;
    history.Execute(new XLoggingCmd("W", &log));
    XCommand* x = new XLoggingCmd("X", &log);
    history.Execute(x);
    history.MarkSaved();

    history.Undo();
    history.Execute(new XLoggingCmd("Y", &log));  // deletes X, freeing its pool slot
    // Must come right after X is deleted, with nothing else taken from the pool in between, or Z
    // would land in another slot.
    XCommand* z = new XLoggingCmd("Z", &log);
    history.Execute(z);

#ifndef QUOREL_PLAIN_ALLOC
    // The pool hands out the slot freed last, so Z sits exactly where X was.
    EXPECT_EQ(z, x);
#endif
    // The last command may have the same address as at the save, yet the steps are now W, Y, Z and
    // not W, X.
    EXPECT_TRUE(history.IsModified());
    history.Undo();
    // With Y last, the saved state is still out of reach, because X no longer exists.
    EXPECT_TRUE(history.IsModified());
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
        XCmdManager history;
        history.Execute(new XRemoveFigCmd(&layer, removed));
        history.Execute(new XRemoveFigCmd(&layer, restored));
        history.Undo();  // `restored` is back on the layer; its command now waits in the redo list
        // Both figures are alive: one through its command alone, the other through the layer and
        // the command in the redo list.
        EXPECT_EQ(deaths, 0);
        // The layer has let go, so the one reference left is the command's. Deleting the command
        // is what ends the figure.
        EXPECT_EQ(removed->GetRefCount(), 1);
    }
    // The removed figure had nothing but its command; the restored one still belongs to the layer.
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(layer.GetFigs().Count(), 1);
    EXPECT_EQ(*layer.GetFigs().begin(), restored);
    // Its command has released its reference too, which leaves just the layer's.
    EXPECT_EQ(restored->GetRefCount(), 1);
}
