#include "app/XBatchExport.h"

#include "app/XCommandLine.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>

namespace
{
// The toolkit's base alone: no window system, no event loop.
class XConsoleApp : public wxAppConsole
{
public:
    int OnRun() override { return 0; }
};

// Messages for the user have the reason on a line of their own; a command line says it on one.
std::string OneLine(const XString& message)
{
    std::string text = message.CStr();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
} // namespace

int XBatchExport::Run(const XCommandLine& commandLine)
{
    // Set before the toolkit starts, so that it does not make the editor's application (and with it the window
    // system) as the program's instance.
    wxApp::SetInstance(new XConsoleApp);
    int argc = 1;
    char name[] = "quorel";
    char* argv[] = {name, nullptr};
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        return failed;
    }
    std::vector<std::string> messages;
    const int status = Export(commandLine, messages);
    for (const std::string& message : messages) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    return status;
}

int XBatchExport::Export(const XCommandLine& commandLine, std::vector<std::string>& messages)
{
    if (commandLine.GetFiles().size() != 1) {
        return failed;
    }
    XProject project;
    XString error;
    if (!project.Load(commandLine.GetFiles().front().c_str(), error)) {
        messages.push_back(OneLine(error));
        return failed;
    }
    XPageExporter exporter;
    exporter.SetScale(commandLine.GetScale());
    exporter.SetBackground(commandLine.GetBackground());

    int status = 0;
    auto write = [&](int pageIndex, const std::string& target) {
        if (!exporter.Export(project, pageIndex, target.c_str(), error)) {
            messages.push_back(OneLine(error));
            status = failed;
        }
    };
    for (const std::string& target : commandLine.GetExportTargets()) {
        // A copy of the document is one file whatever the pages, and a format not known is refused once.
        const XPageExporter::Format format = XPageExporter::FormatOf(target.c_str());
        const bool once = format == XPageExporter::Format::xfd || format == XPageExporter::Format::unknown;
        if (commandLine.GetPage() == XCommandLine::allPages && !once) {
            for (int i = 0; i < project.GetPageCount(); ++i) {
                write(i, NumberedTarget(target, i + 1));
            }
        } else if (commandLine.GetPage() == XCommandLine::shownPage || once) {
            write(project.GetShownPage(), target);
        } else {
            write(commandLine.GetPage() - 1, target);
        }
    }
    return status;
}

std::string XBatchExport::NumberedTarget(const std::string& target, int pageNumber)
{
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = target.rfind('.');
    // A dot that starts the name (".png") or lies in a folder's name is no extension.
    if (dot == std::string::npos || dot <= nameStart) {
        dot = target.size();
    }
    return target.substr(0, dot) + "-" + std::to_string(pageNumber) + target.substr(dot);
}
