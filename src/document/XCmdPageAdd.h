// Adding a page to a document: redo puts the page at the end and shows it, undo takes it out again. The command
// holds the page, so a page taken out stays alive for as long as redo can bring it back.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPage;
class XProject;

class XCmdPageAdd : public XCommand
{
    X_DECLARE_CLASS(XCmdPageAdd)
    X_DECLARE_POOLED(XCmdPageAdd)

public:
    // Named "cmd.addpage.name"; takes one reference on `page`, which is not yet part of `project`.
    XCmdPageAdd(XProject* project, XPage* page);
    ~XCmdPageAdd() override;

    void Redo() override;
    void Undo() override;

private:
    XProject* project;  // not owned; owns this command through its history
    XPage* page;        // one reference held
};
