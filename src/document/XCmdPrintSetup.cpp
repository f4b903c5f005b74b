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
}

void XCmdPrintSetup::Redo()
{
    project->SetPrintSetup(newPrint, newSetup);
}

void XCmdPrintSetup::Undo()
{
    project->SetPrintSetup(oldPrint, oldSetup);
}
