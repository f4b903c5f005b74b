/*
 * Changes the project's print settings together with the page geometry that follows from the new
 * paper. The constructor works out an old and a new geometry for each page, so redo and undo only
 * replay stored values, settings first and pages after.
 */
#include "document/XCmdPrintSetup.h"

#include "document/XProject.h"

X_IMPLEMENT_CLASS(XCmdPrintSetup, XCommand)
X_IMPLEMENT_POOLED(XCmdPrintSetup, 2)

XCmdPrintSetup::XCmdPrintSetup(XProject* project, const wxPrintData& print, const wxPageSetupDialogData& setup)
    : XCommand(XString("PrintSetup")),
      project(project),
      oldPrint(project->GetPrintData()),
      oldSetup(project->GetPageSetupData()),
      newPrint(print),
      newSetup(setup)
{
    const XPage::Geometry paper = XProject::PaperGeometry(XProject::PaperOf(print, setup));
    // Covers the pages present now; each is referenced so that its stored pointer stays valid
    // until the destructor releases it.
    for (int i = 0; i < project->GetPageCount(); ++i) {
        XPage* page = project->GetPage(i);
        page->IncRef();
        const XPage::Geometry old = page->GetGeometry();
        // Starts from the new paper but keeps the page's own scroll position.
        XPage::Geometry fitted = paper;
        fitted.scrollX = old.scrollX;
        fitted.scrollY = old.scrollY;
        pages.push_back({page, old, fitted});
    }
}

XCmdPrintSetup::~XCmdPrintSetup()
{
    for (PageChange& change : pages) {
        change.page->Release();
    }
}

void XCmdPrintSetup::Redo()
{
    project->SetPrintSetup(newPrint, newSetup);
    for (PageChange& change : pages) {
        project->SetPageGeometry(change.page, change.newGeometry);
    }
}

void XCmdPrintSetup::Undo()
{
    project->SetPrintSetup(oldPrint, oldSetup);
    for (PageChange& change : pages) {
        project->SetPageGeometry(change.page, change.oldGeometry);
    }
}
