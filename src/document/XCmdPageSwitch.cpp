/*
 * Passes one of two stored indexes to the project; they are positions, not pages, so they depend
 * on the page order.
 */
#include "document/XCmdPageSwitch.h"

#include "document/XProject.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageSwitch, XCommand)
X_IMPLEMENT_POOLED(XCmdPageSwitch, 4)

XCmdPageSwitch::XCmdPageSwitch(XProject* project, int before, int after)
    : XCommand(XString(XTextTable::Gui("cmd.gotopage.name"))), project(project), before(before), after(after)
{
}

void XCmdPageSwitch::Redo()
{
    project->ShowPage(after);
}

void XCmdPageSwitch::Undo()
{
    project->ShowPage(before);
}
