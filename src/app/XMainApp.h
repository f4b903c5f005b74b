// The application object: creates the main frame, opens the document files named on the command line, and lets
// the event loop run until the frame closes.
#pragma once

#include "app/XMainFrame.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

class XMainApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    // The files of the command line (XCommandLine), given before the toolkit starts: each is opened as a document
    // once the frame is on the screen at its place, as File > Open would, its errors shown the same way and
    // centred on the frame.
    void SetDocumentPaths(const std::vector<std::string>& paths);

protected:
    // The toolkit's services for the program; messages logged for the user go to an XMessageLog.
    wxAppTraits* CreateTraits() override;

private:
    // A dialog is centred on its parent as the toolkit knows it when the dialog appears: the files wait until the
    // frame is on the screen and the window manager has stopped moving and sizing it (it maximises the frame
    // only after mapping it).
    static constexpr int settleMilliseconds = 200;
    void OnFrameSize(wxSizeEvent& event);
    void OnSettled(wxTimerEvent& event);

    wxArrayString documentPaths;
    wxWeakRef<XMainFrame> frame;  // not owned (the window tree owns it); cleared by the toolkit when it dies
    wxTimer settleTimer;
};

wxDECLARE_APP(XMainApp);
