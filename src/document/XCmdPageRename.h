// Renaming a page: redo gives the page its new name, undo its old one.
#pragma once

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPage;
class XProject;

class XCmdPageRename : public XCommand
{
    X_DECLARE_CLASS(XCmdPageRename)
    X_DECLARE_POOLED(XCmdPageRename)

public:
    // Named "cmd.renamepage.name"; the page's present name is the old one. Takes one reference on `page`.
    XCmdPageRename(XProject* project, XPage* page, const XString& newName);
    ~XCmdPageRename() override;

    void Redo() override;
    void Undo() override;

private:
    XProject* project;  // not owned; owns this command through its history
    XPage* page;        // one reference held
    XString oldName;
    XString newName;
};
