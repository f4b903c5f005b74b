// Changing a document's print settings and page setup (the page setup dialog's result): redo applies the new
// settings, undo puts the old ones back.
#pragma once

#include <wx/cmndata.h>

#include "core/XMemPool.h"
#include "editing/XCommand.h"

class XProject;

class XCmdPrintSetup : public XCommand
{
    X_DECLARE_CLASS(XCmdPrintSetup)
    X_DECLARE_POOLED(XCmdPrintSetup)

public:
    // The project's present settings are the old ones.
    XCmdPrintSetup(XProject* project, const wxPrintData& print, const wxPageSetupDialogData& setup);

    void Redo() override;
    void Undo() override;

private:
    XProject* project;  // not owned; owns this command through its history
    wxPrintData oldPrint;
    wxPageSetupDialogData oldSetup;
    wxPrintData newPrint;
    wxPageSetupDialogData newSetup;
};
