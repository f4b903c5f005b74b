// Told by a history (XCmdManager) after each change of its lists or of its saved point, so that whatever shows
// the document's state (tab captions, the frame title, the Undo and Redo commands) follows it without polling.
#pragma once

class XCmdManager;

class XHistoryListener
{
public:
    enum class Change
    {
        done,    // a command was executed (and the redo list emptied)
        undone,  // the newest command was undone
        redone,  // the most recently undone command was redone
        saved,   // the saved point moved to the present state
    };

    virtual ~XHistoryListener() = default;
    virtual void OnHistoryChanged(XCmdManager& history, Change change) = 0;
};
