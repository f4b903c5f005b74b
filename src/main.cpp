#include "app/XBatchExport.h"
#include "app/XCommandLine.h"
#include "app/XMainApp.h"

#include <wx/app.h>
#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(XMainApp);

int main(int argc, char** argv)
{
    // Read before the toolkit starts: help and the version need no display, and an unknown option is refused
    // with the program's own usage and status.
    const XCommandLine commandLine(argc, argv);
    // Export needs no display either: it never starts the window system.
    if (commandLine.GetAction() == XCommandLine::Action::exportTo) {
        return XBatchExport::Run(commandLine);
    }
    if (commandLine.GetAction() != XCommandLine::Action::run) {
        return commandLine.Report();
    }
    auto* app = new XMainApp;
    app->SetDocumentPaths(commandLine.GetFiles());
    wxApp::SetInstance(app);
    // The toolkit sees the program's name alone: every argument has been read.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    return wxEntry(toolkitArgc, toolkitArgv);
}
