#include "support/ToolkitTestRunner.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <cstdlib>

namespace
{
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
