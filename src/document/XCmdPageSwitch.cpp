#include "document/XCmdPageSwitch.h"

#include "document/XPageHost.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageSwitch, XCommand)
X_IMPLEMENT_POOLED(XCmdPageSwitch, 4)

XCmdPageSwitch::XCmdPageSwitch(XCanvasController* controller, XPageHost* host, int before, int after)
    : XCommand(controller, XString(XTextTable::Gui("cmd.gotopage.name"))), host(host), before(before), after(after)
{
}

void XCmdPageSwitch::Redo()
{
    if (host != nullptr) {
        host->ShowPage(after);
    }
}

void XCmdPageSwitch::Undo()
{
    if (host != nullptr) {
        host->ShowPage(before);
    }
}
