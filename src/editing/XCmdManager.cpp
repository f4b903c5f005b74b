#include "editing/XCmdManager.h"

#include "editing/XCommand.h"

XCmdManager::~XCmdManager()
{
    DeleteAll(redoList);
    DeleteAll(undoList);
}

void XCmdManager::Add(XCommand* cmd)
{
    DeleteAll(redoList);
    undoList.Append(Entry{cmd, ++lastSerial});
}

void XCmdManager::Undo()
{
    if (undoList.IsEmpty()) {
        return;
    }
    Entry entry = TakeLast(undoList);
    if (entry.command != nullptr) {
        entry.command->Undo();
    }
    redoList.Append(entry);
}

void XCmdManager::Redo()
{
    if (redoList.IsEmpty()) {
        return;
    }
    Entry entry = TakeLast(redoList);
    if (entry.command != nullptr) {
        entry.command->Redo();
    }
    undoList.Append(entry);
}

XCommand* XCmdManager::GetLastCommand() const
{
    return undoList.IsEmpty() ? nullptr : undoList.GetTail()->item.command;
}

uint64_t XCmdManager::GetLastSerial() const
{
    return undoList.IsEmpty() ? noSerial : undoList.GetTail()->item.serial;
}

bool XCmdManager::IsModifiedSince(uint64_t savedSerial) const
{
    return GetLastSerial() != savedSerial;
}

XCmdManager::Entry XCmdManager::TakeLast(XList<Entry>& from)
{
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
