// The undo and redo lists of one project, shared by all its pages; it owns every command in them and tells the
// pages whether anything changed since they were saved.
#pragma once

#include <cstdint>

#include "core/XList.h"

class XCommand;

class XCmdManager
{
public:
    // Numbers the saved state of an empty undo list.
    static constexpr uint64_t noSerial = 0;

    XCmdManager() = default;
    XCmdManager(const XCmdManager&) = delete;
    XCmdManager& operator=(const XCmdManager&) = delete;
    // Deletes every command of both lists.
    ~XCmdManager();

    // Deletes every redoable command, then appends `cmd` (made already; Add never runs it) to the undo list with
    // the next serial number. The manager owns `cmd` from here on; null is kept as an entry that does nothing.
    void Add(XCommand* cmd);
    // Moves the newest undoable command to the redo list, calling its Undo; nothing when there is none.
    void Undo();
    // Moves the most recently undone command back to the undo list, calling its Redo; nothing when there is none.
    void Redo();

    int GetUndoCount() const { return undoList.Count(); }
    int GetRedoCount() const { return redoList.Count(); }
    // The newest undoable command, or null.
    XCommand* GetLastCommand() const;
    // The serial number of the newest undoable command, or noSerial when the undo list is empty. Pages record it
    // when they are written.
    uint64_t GetLastSerial() const;
    // True exactly when the newest undoable command is not the one that was newest when `savedSerial` was
    // recorded. Serial numbers are never reused, so a command that happens to occupy a freed command's storage
    // never passes for it.
    bool IsModifiedSince(uint64_t savedSerial) const;

private:
    struct Entry
    {
        XCommand* command;  // owned by the manager; may be null
        uint64_t serial;    // given by Add, unique within this manager
    };

    // Takes the last entry off `from` and appends it to `to`.
    static Entry TakeLast(XList<Entry>& from);
    static void DeleteAll(XList<Entry>& list);

    XList<Entry> undoList;  // oldest first
    XList<Entry> redoList;  // the most recently undone last
    uint64_t lastSerial = noSerial;
};
