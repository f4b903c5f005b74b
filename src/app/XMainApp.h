// The application object: creates the main frame, opens the document files named on the command line, and lets
// the event loop run until the frame closes.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>

class XMainApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    // `quorel [FILE...]`: each file is opened as a document once the frame is up, as File > Open would, its
    // errors shown the same way.
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    wxArrayString documentPaths;
};

wxDECLARE_APP(XMainApp);
