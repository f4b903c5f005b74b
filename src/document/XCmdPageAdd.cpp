#include "document/XCmdPageAdd.h"

#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageAdd, XCmdPageMember)
X_IMPLEMENT_POOLED(XCmdPageAdd, 4)

XCmdPageAdd::XCmdPageAdd(XCanvasController* controller, XProject* project, XPageHost* host, XProjectMember* page)
    : XCmdPageMember(controller, XString(XTextTable::Gui("cmd.addpage.name")), project, host, page)
{
}

void XCmdPageAdd::Redo()
{
    PutPageBack(-1);
}

void XCmdPageAdd::Undo()
{
    TakePageOut();
}
