// Switching the shown page of a document. The tab strip has already shown the new page when the command is
// recorded; undo shows the previous page again, redo the new one.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPageHost;

class XCmdPageSwitch : public XCommand
{
    X_DECLARE_CLASS(XCmdPageSwitch)
    X_DECLARE_POOLED(XCmdPageSwitch)

public:
    // Named "cmd.gotopage.name"; only stores its arguments.
    XCmdPageSwitch(XCanvasController* controller, XPageHost* host, int before, int after);

    void Redo() override;
    void Undo() override;

    int GetBefore() const { return before; }
    int GetAfter() const { return after; }

private:
    XPageHost* host;  // the folder window, not owned; outlives the project's commands
    int before;
    int after;
};
