/*
 * Appends a page through the project and removes the same page object on undo.
 */
#include "document/XCmdPageAdd.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageAdd, XCommand)
X_IMPLEMENT_POOLED(XCmdPageAdd, 4)

XCmdPageAdd::XCmdPageAdd(XProject* project, XPage* page)
    : XCommand(XString(XTextTable::Gui("cmd.addpage.name"))), project(project), page(page)
{
    page->IncRef();
}

XCmdPageAdd::~XCmdPageAdd()
{
    page->Release();
}

void XCmdPageAdd::Redo()
{
    // The count is read at each redo: with 3 pages the new one goes in at index 3.
    project->InsertPage(project->GetPageCount(), page);
}

void XCmdPageAdd::Undo()
{
    project->RemovePage(page);
}
