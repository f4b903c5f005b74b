// Starts the toolkit once for a benchmark program (Google Benchmark's own main does not): fonts, bitmaps and
// device contexts need it, and with it a display, so run benchmarks under Xvfb (tests/support/with-display).
#pragma once

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

class XToolkitSession
{
public:
    // True when the toolkit runs; the first call starts it, and it stops when the program ends.
    static bool Start()
    {
        static XToolkitSession session;
        return session.started;
    }

    XToolkitSession(const XToolkitSession&) = delete;
    XToolkitSession& operator=(const XToolkitSession&) = delete;

private:
    XToolkitSession()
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
    ~XToolkitSession()
    {
        if (started) {
            wxTheApp->OnExit();
        }
        wxEntryCleanup();
    }

    bool started = false;
};
