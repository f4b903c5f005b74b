#include "app/XCommandLine.h"

#include "app/XMainFrame.h"
#include "text/XTextTable.h"

#include <cstdio>
#include <cstring>

XCommandLine::XCommandLine(int argc, const char* const* argv)
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const char* argument = argv[i];
        // A lone "-" is no option: taken for a file, it fails to open as any missing file would.
        if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
            files.emplace_back(argument);
        } else if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            help = true;
        } else if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0) {
            version = true;
        } else if (unknownOption.empty()) {
            unknownOption = argument;
        }
    }
    action = !unknownOption.empty() ? Action::error
             : help                 ? Action::help
             : version              ? Action::version
                                    : Action::run;
}

int XCommandLine::Report() const
{
    switch (action) {
    case Action::help:
        std::fputs(Usage().c_str(), stdout);
        return 0;
    case Action::version:
        std::fputs((Version() + "\n").c_str(), stdout);
        return 0;
    case Action::error:
        std::fputs((std::string(XTextTable::GuiWith("cli.unknown", unknownOption.c_str()).CStr()) + "\n\n").c_str(),
                   stderr);
        std::fputs(Usage().c_str(), stderr);
        return usageError;
    case Action::run:
    default:
        return 0;
    }
}

std::string XCommandLine::Usage()
{
    return XTextTable::Gui("cli.usage");
}

std::string XCommandLine::Version()
{
    return std::string(XMainFrame::programName) + " " + QUOREL_VERSION;
}
