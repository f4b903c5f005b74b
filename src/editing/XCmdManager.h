// The history of one document, shared by all its pages: the one way changes reach a document. It runs each
// command once, keeps it for undo and redo, owns every command in its lists, remembers which state was last
// saved (so it alone says whether the document is modified) and tells its listeners after every change.
#pragma once

#include <cstdint>
#include <vector>

#include "core/XList.h"
#include "editing/XHistoryListener.h"

class XCommand;

class XCmdManager
{
public:
    XCmdManager() = default;
    XCmdManager(const XCmdManager&) = delete;
    XCmdManager& operator=(const XCmdManager&) = delete;
    // Deletes every command of both lists; tells no one.
    ~XCmdManager();

    // Deletes every redoable command, runs the command's Do and appends it to the undo list. The history owns
    // `cmd` from here on; null is ignored.
    void Execute(XCommand* cmd);
    // Moves the newest undoable command to the redo list, calling its Undo; nothing when there is none.
    void Undo();
    // Moves the most recently undone command back to the undo list, calling its Redo; nothing when there is none.
    void Redo();

    int GetUndoCount() const { return undoList.Count(); }
    int GetRedoCount() const { return redoList.Count(); }
    // The newest undoable command, or null.
    XCommand* GetLastCommand() const;

    // The present state becomes the saved one.
    void MarkSaved();
    // True exactly when the newest undoable edit (a command that CountsAsEdit) is not the one that was newest when
    // the state was last saved (none for a new history): undoing back to the saved state makes the document
    // unmodified again, commands that change only the view (a page switch) leave the state as it was, and a
    // command that happens to occupy a freed command's storage never passes for it.
    bool IsModified() const;

    // Listeners are told in the order they were added; a listener already added is not added twice. Each must
    // remove itself before it dies.
    void AddListener(XHistoryListener* listener);
    void RemoveListener(XHistoryListener* listener);

private:
    struct Entry
    {
        XCommand* command;  // owned by the history
        // The document's state once the command ran: the serial of the newest edit up to and including it.
        // Execute numbers every command with a serial unique within this history and never reused.
        uint64_t state;
    };

    // Numbers the state of an empty undo list.
    static constexpr uint64_t noSerial = 0;

    // The document's state: the serial of the newest undoable edit, or noSerial.
    uint64_t GetState() const;
    void Notify(XHistoryListener::Change change);
    // Takes the last entry off `from`.
    static Entry TakeLast(XList<Entry>& from);
    static void DeleteAll(XList<Entry>& list);

    XList<Entry> undoList;  // oldest first
    XList<Entry> redoList;  // the most recently undone last
    uint64_t lastSerial = noSerial;
    uint64_t savedState = noSerial;  // the state when last saved
    std::vector<XHistoryListener*> listeners;  // not owned; each removes itself before it dies
};
