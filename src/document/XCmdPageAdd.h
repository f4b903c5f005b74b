// Adding a page to a document. The page already exists and has its tab when the command is made; undo takes
// it out again (kept alive and hidden by the command), redo brings it back as the last tab.
#pragma once

#include "core/XMemPool.h"
#include "document/XCmdPageMember.h"

class XCmdPageAdd : public XCmdPageMember
{
    X_DECLARE_CLASS(XCmdPageAdd)
    X_DECLARE_POOLED(XCmdPageAdd)

public:
    // Named "cmd.addpage.name"; changes nothing.
    XCmdPageAdd(XCanvasController* controller, XProject* project, XPageHost* host, XProjectMember* page);

    void Redo() override;
    void Undo() override;
};
