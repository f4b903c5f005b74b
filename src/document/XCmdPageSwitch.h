// Switching the shown page of a document: redo shows the new page, undo the previous one. Looking is not editing:
// the switch is an undo step but leaves the document's modified state alone (the shown page is still stored).
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XProject;

class XCmdPageSwitch : public XCommand
{
    X_DECLARE_CLASS(XCmdPageSwitch)
    X_DECLARE_POOLED(XCmdPageSwitch)

public:
    // Named "cmd.gotopage.name"; only stores its arguments, page indexes of `project`.
    XCmdPageSwitch(XProject* project, int before, int after);

    void Redo() override;
    void Undo() override;
    bool CountsAsEdit() const override { return false; }

private:
    XProject* project;  // not owned; owns this command through its history
    int before;
    int after;
};
