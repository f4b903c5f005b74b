// Test entry for suites that use the toolkit (fonts, bitmaps, device contexts): a plain
// application object is started first.
#include "support/ToolkitTestRunner.h"

#include <wx/app.h>
#include <wx/image.h>

namespace
{
class XTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitTests(argc, argv, new XTestApp);
}
