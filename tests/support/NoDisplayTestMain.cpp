// Test entry for suites that must run without a display: only the toolkit's base is started (no window
// system), and the display variables are removed first, so that anything reaching for the window system fails
// loudly instead of quietly finding a server.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstdlib>

namespace
{
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_str().data() << ":" << line << " in "
                  << func.utf8_str().data() << ": " << cond.utf8_str().data() << " " << msg.utf8_str().data();
}
} // namespace

int main(int argc, char** argv)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
