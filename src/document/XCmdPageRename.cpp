/*
 * Keeps both names as its own strings and passes one or the other to the project, which does the
 * renaming in each direction.
 */
#include "document/XCmdPageRename.h"

#include "document/XPage.h"
#include "document/XProject.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XCmdPageRename, XCommand)
X_IMPLEMENT_POOLED(XCmdPageRename, 4)

XCmdPageRename::XCmdPageRename(XProject* project, XPage* page, const XString& newName)
    : XCommand(XString(XTextTable::Gui("cmd.renamepage.name"))),
      project(project),
      page(page),
      oldName(page->GetName()),
      newName(newName)
{
    // `page` must not be null: the initializers have already read its name.
    page->IncRef();
}

XCmdPageRename::~XCmdPageRename()
{
    page->Release();
}

void XCmdPageRename::Redo()
{
    project->SetPageName(page, newName);
}

void XCmdPageRename::Undo()
{
    project->SetPageName(page, oldName);
}
