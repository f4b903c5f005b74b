/*
 * Turns the program's arguments into a single action with its files and export settings, and
 * prints the answer to those actions that need only text. The constructor walks the arguments
 * once; TakeValue fetches an option's value and hands it to a parser, which writes the setting
 * only if the text is valid. Errors do not stop the walk: Refuse keeps the first message, and the
 * action is chosen at the end from what was collected. Report then prints according to that
 * action.
 */
#include "app/XCommandLine.h"

#include "app/XMainFrame.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "text/XTextTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
std::string TextWith(const char* key, const std::string& value)
{
    return XTextTable::GuiWith(key, value.c_str()).CStr();
}

// A page number from 1 up to the most pages a document holds, or "all".
bool ParsePage(const char* text, int& page)
{
    if (std::strcmp(text, "all") == 0) {
        page = XCommandLine::allPages;
        return true;
    }
    long number = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        // The limit is tested before each further digit is added, so a long run of digits is
        // refused before the number can overflow. Signs and spaces are refused too, while leading
        // zeros pass: "007" is page 7.
        if (*c < '0' || *c > '9' || number > XProject::maxPages) {
            return false;
        }
        number = number * 10 + (*c - '0');
    }
    // Empty text never enters the loop, and the last digit may have pushed the number past the
    // limit, so both are checked here.
    if (*text == '\0' || number < 1 || number > XProject::maxPages) {
        return false;
    }
    page = int(number);
    return true;
}

bool ParseScale(const char* text, double& scale)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Refuses text with no number, text with something after it such as "2x", and infinity or NaN.
    // NaN needs its own test because it would pass both range comparisons.
    if (end == text || *end != '\0' || !std::isfinite(value) || value < XPageExporter::minScale
        || value > XPageExporter::maxScale) {
        return false;
    }
    scale = value;
    return true;
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for another character.
int HexDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// "none", "#RRGGBB" or one of a few colour names.
bool ParseColour(const char* text, XColour& colour)
{
    // Names match in lower case only. The fourth channel is transparency, so 255 makes "none"
    // fully transparent.
    static const struct
    {
        const char* name;
        XColour colour;
    } names[] = {
        {"none", XColour(0, 0, 0, 255)}, {"white", XColour::White()}, {"black", XColour::Black()},
        {"red", XColour::Red()},         {"green", XColour::Green()}, {"blue", XColour::Blue()},
        {"yellow", XColour::Yellow()},
    };
    for (const auto& named : names) {
        if (std::strcmp(text, named.name) == 0) {
            colour = named.colour;
            return true;
        }
    }
    // Exactly seven characters, so that the loop below reads indexes 1 to 6 within the text.
    if (text[0] != '#' || std::strlen(text) != 7) {
        return false;
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return false;
        }
        // "#1A80FF" gives 1 * 16 + 10 = 26, then 128 and 255.
        channels[i] = high * 16 + low;
    }
    colour = XColour(uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2]));
    return true;
}
} // namespace

void XCommandLine::Refuse(const std::string& message)
{
    // An empty usageMessage means no error so far, so a message passed in must not be empty.
    if (usageMessage.empty()) {
        usageMessage = message;
    }
}

template <class Accept>
bool XCommandLine::TakeValue(int argc, const char* const* argv, int& index, Accept accept)
{
    const char* option = argv[index];
    if (index + 1 >= argc || argv[index + 1] == nullptr) {
        Refuse(TextWith("cli.novalue", option));
        return false;
    }
    // Moves on before the value is judged, so that a refused value is not read again as a file or
    // an option. A value may itself start with a dash: in "--page --scale", the second word is
    // taken as the page and refused.
    ++index;
    if (!accept(argv[index])) {
        Refuse(TextWith("cli.badvalue", std::string(option) + " " + argv[index]));
        return false;
    }
    return true;
}

XCommandLine::XCommandLine(int argc, const char* const* argv)
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    // The first option that only export uses, to name it when there is no --export.
    std::string exportOption;
    // Options are compared as whole words, so "--page=3" and "-hv" count as unknown.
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
        } else if (std::strcmp(argument, "--export") == 0) {
            TakeValue(argc, argv, i, [this](const char* value) {
                // Stored even when empty; the refusal then makes the action an error, so the
                // target is not used.
                exportTargets.emplace_back(value);
                return value[0] != '\0';
            });
        } else if (std::strcmp(argument, "--page") == 0) {
            exportOption = exportOption.empty() ? argument : exportOption;
            TakeValue(argc, argv, i, [this](const char* value) { return ParsePage(value, page); });
        } else if (std::strcmp(argument, "--scale") == 0) {
            exportOption = exportOption.empty() ? argument : exportOption;
            TakeValue(argc, argv, i, [this](const char* value) { return ParseScale(value, scale); });
        } else if (std::strcmp(argument, "--background") == 0) {
            exportOption = exportOption.empty() ? argument : exportOption;
            // Later unknown options are passed over without effect: "-x -y" reports "-x".
            TakeValue(argc, argv, i, [this](const char* value) { return ParseColour(value, background); });
        } else if (unknownOption.empty()) {
            unknownOption = argument;
            Refuse(TextWith("cli.unknown", argument));
        }
    }
    // Help and the version are answered whatever else is there; export asks for its own options to make sense.
    if (usageMessage.empty() && !help && !version) {
        if (!exportTargets.empty() && files.size() != 1) {
            Refuse(XTextTable::Gui("cli.export.input"));
        } else if (exportTargets.empty() && !exportOption.empty()) {
            Refuse(TextWith("cli.export.only", exportOption));
        }
    }
    // The order of these tests is the precedence: "--help --bogus" is an error, and "--version
    // --help" prints the help.
    action = !usageMessage.empty()   ? Action::error
             : help                  ? Action::help
             : version               ? Action::version
             : !exportTargets.empty() ? Action::exportTo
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
        std::fputs((usageMessage + "\n\n").c_str(), stderr);
        std::fputs(Usage().c_str(), stderr);
        return usageError;
    case Action::run:
    case Action::exportTo:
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
