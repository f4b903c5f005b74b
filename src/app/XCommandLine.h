// What the program's command line asks for: `quorel [-h|--help] [-v|--version] [FILE...]`. It is read before the
// toolkit starts, so that help and the version need no display; an option the program does not know is an error.
// main() acts on it; the application opens the files once its frame is up.
#pragma once

#include <string>
#include <vector>

class XCommandLine
{
public:
    enum class Action
    {
        run,      // start the editor and open the files
        help,     // print the usage and exit
        version,  // print the version and exit
        error,    // an unknown option: print it with the usage and exit
    };

    // The exit status of a command line the program cannot follow, as command-line tools use it.
    static constexpr int usageError = 2;

    // Reads `argc` arguments of `argv`, the first being the program's own name. Files are every argument that is
    // not an option, and every argument after "--". An unknown option wins over help, help over the version.
    XCommandLine(int argc, const char* const* argv);

    Action GetAction() const { return action; }
    const std::vector<std::string>& GetFiles() const { return files; }
    // The first option the program does not know, for Action::error.
    const std::string& GetUnknownOption() const { return unknownOption; }

    // Prints what the action asks for (usage and version to standard output, an error with the usage to standard
    // error) and returns the exit status: 0, or usageError. Nothing for Action::run, which returns 0.
    int Report() const;

    // The usage text, from the text table.
    static std::string Usage();
    // "Quorel <version>".
    static std::string Version();

private:
    Action action = Action::run;
    std::vector<std::string> files;
    std::string unknownOption;
};
