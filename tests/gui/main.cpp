// Window tests run inside the real application object, so every test sees the program as
// it starts: the main frame is up before the first test begins.
#include "app/XMainApp.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/toplevel.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new XMainApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    int result = RUN_ALL_TESTS();
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
