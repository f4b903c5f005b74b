// Putting the pages of a document in a new order (the page reorder dialog's result): the tabs and the project's
// member list, so that saving writes the pages in the order shown. Holds a reference on every page it names,
// handed back through the host as the page commands that take pages out do (XCmdPageMember).
#pragma once

#include "core/XMemPool.h"
#include "core/XArray.h"
#include "core/XList.h"
#include "editing/XCommand.h"

class XPageHost;
class XProject;
class XProjectMember;

class XCmdPageReorder : public XCommand
{
    X_DECLARE_CLASS(XCmdPageReorder)
    X_DECLARE_POOLED(XCmdPageReorder)

public:
    // `order` gives, for each new tab position, the tab index the page has now. Only stores the two orders: the
    // caller calls Redo once. An order that is not a rearrangement of every present tab makes an empty command.
    XCmdPageReorder(XCanvasController* controller, XProject* project, XPageHost* host, const XArray<int>& order);
    ~XCmdPageReorder() override;

    // False for an empty command (nothing to reorder); such a command changes nothing.
    bool IsEffective() const;

    void Redo() override;
    void Undo() override;

private:
    // Moves the tabs of `pages` to positions 0, 1, ... in that order; pages without a tab are passed over.
    void Arrange(const XArray<XProjectMember*>& pages);

    XProject* project;                     // not owned; deletes this command with its history
    XPageHost* host;                       // the folder window, not owned; outlives the project's commands
    XArray<XProjectMember*> before;        // the tab order when made; one reference held on each page
    XArray<XProjectMember*> after;         // the same pages in the new order
    XList<XProjectMember*> membersBefore;  // the project's member order before the last Redo
};
