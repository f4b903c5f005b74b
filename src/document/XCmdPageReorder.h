// Putting the pages of a document in a new order (the page reorder dialog's result): redo arranges them in the
// new order, undo in the old one; the shown page stays shown. Holds every page it names.
#pragma once

#include <vector>

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XPage;
class XProject;

class XCmdPageReorder : public XCommand
{
    X_DECLARE_CLASS(XCmdPageReorder)
    X_DECLARE_POOLED(XCmdPageReorder)

public:
    // `before` is the present order of every page of `project`, `after` the same pages in the new order. Takes
    // one reference on each page.
    XCmdPageReorder(XProject* project, const std::vector<XPage*>& before, const std::vector<XPage*>& after);
    ~XCmdPageReorder() override;

    void Redo() override;
    void Undo() override;

private:
    XProject* project;           // not owned; owns this command through its history
    std::vector<XPage*> before;  // one reference held on each
    std::vector<XPage*> after;   // the same pages; no references of their own
};
