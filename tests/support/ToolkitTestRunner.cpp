#include "support/ToolkitTestRunner.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const int maxStartAttempts = 5;

// A toolkit assertion would open a dialog and stall the run; report it as a test failure.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_str().data() << ":" << line << " in "
                  << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
                  << msg.utf8_str().data();
}
} // namespace

int RunToolkitTests(int argc, char** argv, wxApp* app)
{
    // Kept before gtest removes its own flags, so a retry can start the program as it was.
    std::vector<char*> originalArgs(argv, argv + argc);
    originalArgs.push_back(nullptr);

    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
    {
        delete app;
        return RUN_ALL_TESTS();
    }

    // Messages go to the terminal: a message box would wait for a click nobody gives.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        wxLog::FlushActive();
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "The toolkit did not start (DISPLAY=%s)\n", display ? display : "");
        // A busy X server now and then refuses a connection; a fresh process tries again.
        const char* tried = std::getenv("QUOREL_TOOLKIT_RETRY");
        int attempt = tried ? std::atoi(tried) : 0;
        if (attempt < maxStartAttempts)
        {
            setenv("QUOREL_TOOLKIT_RETRY", std::to_string(attempt + 1).c_str(), 1);
            usleep(200000);
            execv("/proc/self/exe", originalArgs.data());
        }
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    int result = RUN_ALL_TESTS();
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
