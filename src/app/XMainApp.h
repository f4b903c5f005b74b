// The application object: creates the main frame, opens the document files named on the command line, and lets
// the event loop run until the frame closes.
#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>

#include <string>
#include <vector>

class XMainFrame;

class XMainApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    // The files of the command line (XCommandLine), given before the toolkit starts: each is opened as a document
    // once the frame is on the screen at its place, as File > Open would, its errors shown the same way and
    // centred on the frame.
    void SetDocumentPaths(const std::vector<std::string>& paths);

private:
    // Waits at idle time for the frame to be on the screen, then opens the files.
    void OnIdleUntilShown(wxIdleEvent& event);

    wxArrayString documentPaths;
    XMainFrame* frame = nullptr;  // owned by the window tree; set by OnInit
};

wxDECLARE_APP(XMainApp);
