/*
 * Keeps executed commands on two stacks and moves them between the two as they are undone and
 * redone. Each entry carries a state number, and comparing the number at the top of the undo stack
 * with the one stored at the last save tells whether the document is modified. Listeners are
 * called last, when the lists already show the new situation.
 */
#include "editing/XCmdManager.h"

#include <algorithm>

#include "editing/XCommand.h"

XCmdManager::~XCmdManager()
{
    DeleteAll(redoList);
    DeleteAll(undoList);
}

void XCmdManager::Execute(XCommand* cmd)
{
    if (cmd == nullptr) {
        return;
    }
    DeleteAll(redoList);
    cmd->Do();
    ++lastSerial;
    // GetState still reads the entry below here, so a command that is no edit inherits its number.
    // Edit, page switch, edit take serials 1, 2 and 3 but get states 1, 1 and 3; undoing the
    // switch leaves the state at 1.
    undoList.Append(Entry{cmd, cmd->CountsAsEdit() ? lastSerial : GetState()});
    Notify(XHistoryListener::Change::done);
}

void XCmdManager::Undo()
{
    if (undoList.IsEmpty()) {
        return;
    }
    Entry entry = TakeLast(undoList);
    entry.command->Undo();
    redoList.Append(entry);
    Notify(XHistoryListener::Change::undone);
}

void XCmdManager::Redo()
{
    if (redoList.IsEmpty()) {
        return;
    }
    Entry entry = TakeLast(redoList);
    entry.command->Redo();
    undoList.Append(entry);
    Notify(XHistoryListener::Change::redone);
}

XCommand* XCmdManager::GetLastCommand() const
{
    return undoList.IsEmpty() ? nullptr : undoList.GetTail()->item.command;
}

void XCmdManager::MarkSaved()
{
    savedState = GetState();
    Notify(XHistoryListener::Change::saved);
}

bool XCmdManager::IsModified() const
{
    return GetState() != savedState;
}

void XCmdManager::AddListener(XHistoryListener* listener)
{
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void XCmdManager::RemoveListener(XHistoryListener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

uint64_t XCmdManager::GetState() const
{
    return undoList.IsEmpty() ? noSerial : undoList.GetTail()->item.state;
}

void XCmdManager::Notify(XHistoryListener::Change change)
{
    // A copy: a listener may remove itself while it is told.
    const std::vector<XHistoryListener*> told = listeners;
    for (XHistoryListener* listener : told) {
        listener->OnHistoryChanged(*this, change);
    }
}

XCmdManager::Entry XCmdManager::TakeLast(XList<Entry>& from)
{
    // The list must not be empty, since the tail is read unchecked; callers test first. Ownership
    // of the command passes to the caller with the entry.
    XList<Entry>::Node* node = from.GetTail();
    Entry entry = node->item;
    from.RemoveNode(node);
    return entry;
}

void XCmdManager::DeleteAll(XList<Entry>& list)
{
    // Taken off the list before deleting, so a command's destructor never sees a half-emptied list.
    while (!list.IsEmpty()) {
        delete TakeLast(list).command;
    }
}
