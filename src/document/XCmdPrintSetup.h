// Changing a document's print settings and page setup (the page setup dialog's result) together with the paper
// of every page: redo applies the new settings and gives each page the new paper, undo puts the old settings
// and each page's old geometry back.
#pragma once

#include <wx/cmndata.h>

#include <vector>

#include "core/XMemPool.h"
#include "document/XPage.h"
#include "editing/XCommand.h"

class XProject;

class XCmdPrintSetup : public XCommand
{
    X_DECLARE_CLASS(XCmdPrintSetup)
    X_DECLARE_POOLED(XCmdPrintSetup)

public:
    // The project's present settings and page geometry are the old ones; the new geometry of each page is the
    // new paper's (XProject::PaperGeometry) at the page's present scroll position. Takes one reference on each
    // page of the document.
    XCmdPrintSetup(XProject* project, const wxPrintData& print, const wxPageSetupDialogData& setup);
    ~XCmdPrintSetup() override;

    void Redo() override;
    void Undo() override;

private:
    struct PageChange
    {
        XPage* page;  // one reference held, released by the destructor
        XPage::Geometry oldGeometry;
        XPage::Geometry newGeometry;
    };

    XProject* project;  // not owned; owns this command through its history
    wxPrintData oldPrint;
    wxPageSetupDialogData oldSetup;
    wxPrintData newPrint;
    wxPageSetupDialogData newSetup;
    std::vector<PageChange> pages;
};
