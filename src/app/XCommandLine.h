// What the program's command line asks for: `quorel [-h|--help] [-v|--version] [FILE...]` to edit, or
// `quorel --export OUT [--export OUT...] [--page N|all] [--scale S] [--background COLOUR|none] IN` to write pages
// of a document with no window. It is read before the toolkit starts, so that help, the version and export need
// no display; an option the program does not know, or a value it cannot use, is an error. main() acts on it; the
// application opens the files once its frame is up, XBatchExport does the export.
#pragma once

#include "render/XColour.h"

#include <string>
#include <vector>

class XCommandLine
{
public:
    enum class Action
    {
        run,        // start the editor and open the files
        help,       // print the usage and exit
        version,    // print the version and exit
        exportTo,   // write the one file's pages to the export targets and exit, with no window
        error,      // an unknown option or an unusable value: print it with the usage and exit
    };

    // The exit status of a command line the program cannot follow, as command-line tools use it.
    static constexpr int usageError = 2;
    // The pages `--page` can name besides a page number (counted from 1).
    static constexpr int shownPage = 0;  // the page the document shows (no --page)
    static constexpr int allPages = -1;  // --page all: one file a page

    // Reads `argc` arguments of `argv`, the first being the program's own name. Files are every argument that is
    // not an option or an option's value, and every argument after "--". A usage error wins over help, help over
    // the version, the version over export.
    XCommandLine(int argc, const char* const* argv);

    Action GetAction() const { return action; }
    const std::vector<std::string>& GetFiles() const { return files; }
    // The first option the program does not know.
    const std::string& GetUnknownOption() const { return unknownOption; }
    // What is wrong with the command line, for Action::error; one line.
    const std::string& GetUsageMessage() const { return usageMessage; }

    // The export targets in the order given.
    const std::vector<std::string>& GetExportTargets() const { return exportTargets; }
    // A page number from 1, shownPage or allPages.
    int GetPage() const { return page; }
    double GetScale() const { return scale; }
    // White unless given; fully transparent (transparency 255) for "none".
    const XColour& GetBackground() const { return background; }

    // Prints what the action asks for (usage and version to standard output, an error with the usage to standard
    // error) and returns the exit status: 0, or usageError. Nothing for Action::run and Action::exportTo, which
    // return 0.
    int Report() const;

    // The usage text, from the text table.
    static std::string Usage();
    // "Quorel <version>".
    static std::string Version();

private:
    // Takes the value of the option at argv[index] and moves `index` onto it; false (and a usage message) when
    // there is none or `accept` refuses it.
    template <class Accept>
    bool TakeValue(int argc, const char* const* argv, int& index, Accept accept);
    // Records the first usage error only: it is the one the user fixes first.
    void Refuse(const std::string& message);

    Action action = Action::run;
    std::vector<std::string> files;
    std::string unknownOption;
    std::string usageMessage;
    std::vector<std::string> exportTargets;
    int page = shownPage;
    double scale = 1.0;
    XColour background = XColour::White();
};
