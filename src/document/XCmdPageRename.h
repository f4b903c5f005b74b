// Renaming a page. The tab strip has already shown the new name when the command is recorded; undo and redo set
// the tab's text (and so the page's name) without recording anything.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPageHost;

class XCmdPageRename : public XCommand
{
    X_DECLARE_CLASS(XCmdPageRename)
    X_DECLARE_POOLED(XCmdPageRename)

public:
    // Named "cmd.renamepage.name"; only stores its arguments.
    XCmdPageRename(XCanvasController* controller, XPageHost* host, int index, const XString& oldText,
                   const XString& newText);

    void Redo() override;
    void Undo() override;

    int GetIndex() const { return index; }
    const XString& GetOldText() const { return oldText; }
    const XString& GetNewText() const { return newText; }

private:
    XPageHost* host;  // the folder window, not owned; outlives the project's commands
    int index;
    XString oldText;
    XString newText;
};
