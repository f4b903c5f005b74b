// Deleting a page from a document: redo takes the page out, undo puts it back where it stood and shows it. The
// command holds the page, so a deleted page stays alive for as long as undo can bring it back.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPage;
class XProject;

class XCmdPageDel : public XCommand
{
    X_DECLARE_CLASS(XCmdPageDel)
    X_DECLARE_POOLED(XCmdPageDel)

public:
    // Named "cmd.delpage.name"; takes one reference on `page`, a page of `project`.
    XCmdPageDel(XProject* project, XPage* page);
    ~XCmdPageDel() override;

    void Redo() override;
    void Undo() override;

private:
    XProject* project;  // not owned; owns this command through its history
    XPage* page;        // one reference held
    int index = 0;      // where the page stood when it was taken out
};
