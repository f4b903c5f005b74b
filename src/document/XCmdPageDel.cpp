/*
 * Removes a page through the project and reinserts it at the index that redo recorded.
 */
#include "document/XCmdPageDel.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageDel, XCommand)
X_IMPLEMENT_POOLED(XCmdPageDel, 4)

XCmdPageDel::XCmdPageDel(XProject* project, XPage* page)
    : XCommand(XString(XTextTable::Gui("cmd.delpage.name"))), project(project), page(page)
{
    page->IncRef();
}

XCmdPageDel::~XCmdPageDel()
{
    page->Release();
}

void XCmdPageDel::Redo()
{
    // Must come before the removal, while the page still has a position to look up.
    index = project->IndexOfPage(page);
    project->RemovePage(page);
}

void XCmdPageDel::Undo()
{
    project->InsertPage(index, page);
}
