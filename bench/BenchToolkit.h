// Starts the toolkit once for a benchmark program: Google Benchmark's own main does not, and windows, fonts
// and device contexts need it. Such programs need a display: run them under Xvfb, e.g. tests/support/with-display.
#pragma once

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

// True once the toolkit runs; the first call starts it, and it stops when the program ends.
inline bool StartToolkit()
{
    struct Session
    {
        Session()
        {
            wxApp::SetInstance(new wxApp);
            static char name[] = "bench";
            static char* argv[] = {name, nullptr};
            int argc = 1;
            started = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
            // Messages go to the terminal: a message box would wait for a click nobody gives.
            delete wxLog::SetActiveTarget(new wxLogStderr);
            wxInitAllImageHandlers();
        }
        ~Session()
        {
            if (started) {
                wxTheApp->OnExit();
            }
            wxEntryCleanup();
        }
        bool started = false;
    };
    static Session session;
    return session.started;
}
