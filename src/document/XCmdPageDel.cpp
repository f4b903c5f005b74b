#include "document/XCmdPageDel.h"

#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageDel, XCmdPageMember)
X_IMPLEMENT_POOLED(XCmdPageDel, 4)

XCmdPageDel::XCmdPageDel(XCanvasController* controller, XProject* project, XPageHost* host, XProjectMember* page,
                         int index)
    : XCmdPageMember(controller, XString(XTextTable::Gui("cmd.delpage.name")), project, host, page),
      index(index < 0 ? 0 : index)
{
}

void XCmdPageDel::Redo()
{
    TakePageOut();
}

void XCmdPageDel::Undo()
{
    PutPageBack(index);
}
