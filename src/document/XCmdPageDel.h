// Deleting a page from a document. Redo takes the page out (kept alive and hidden by the command); undo gives it
// its tab back where it was, though it becomes the last member of the project.
#pragma once

#include "core/XMemPool.h"
#include "document/XCmdPageMember.h"

class XCmdPageDel : public XCmdPageMember
{
    X_DECLARE_CLASS(XCmdPageDel)
    X_DECLARE_POOLED(XCmdPageDel)

public:
    // Named "cmd.delpage.name"; `index` is the page's tab index now. Changes nothing: the caller calls Redo once.
    XCmdPageDel(XCanvasController* controller, XProject* project, XPageHost* host, XProjectMember* page, int index);

    void Redo() override;
    void Undo() override;

    int GetIndex() const { return index; }

private:
    int index;
};
