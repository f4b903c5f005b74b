#include "document/XCmdPageRename.h"

#include "document/XPageHost.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageRename, XCommand)
X_IMPLEMENT_POOLED(XCmdPageRename, 4)

XCmdPageRename::XCmdPageRename(XCanvasController* controller, XPageHost* host, int index, const XString& oldText,
                               const XString& newText)
    : XCommand(controller, XString(XTextTable::Gui("cmd.renamepage.name"))),
      host(host),
      index(index),
      oldText(oldText),
      newText(newText)
{
}

void XCmdPageRename::Redo()
{
    if (host != nullptr) {
        host->SetPageName(index, newText);
    }
}

void XCmdPageRename::Undo()
{
    if (host != nullptr) {
        host->SetPageName(index, oldText);
    }
}
