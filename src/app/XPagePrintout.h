// The toolkit's printout of one document, one page a sheet: the figures alone (no desk, grid, handles or
// selection) drawn through the Cairo painter on the print context, each page fitted between the margins of the
// document's page setup and centred (XPrintLayout). Print makes one for a run; a preview frame owns its two.
#pragma once

#include <wx/print.h>

class XProject;

class XPagePrintout : public wxPrintout
{
public:
    // Every page of `project`, or the pages `from` .. `to` (counted from 1, clamped to the document); `from` 0
    // means every page.
    XPagePrintout(XProject* project, const wxString& title, int from = 0, int to = 0);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;
    // False, and nothing drawn, for a page the document does not have or without a print context.
    bool OnPrintPage(int page) override;

    XProject* GetProject() const { return project; }
    // The document is closing while a preview still shows it: from now on there is nothing to print.
    void ForgetProject() { project = nullptr; }

private:
    XProject* project;  // not owned: the main frame's document; cleared by ForgetProject before it is deleted
    int from;
    int to;
};
