// The command line: what each argument list asks for, and the program itself answering --help, --version and an
// unknown option with its usage and exit status, before any window (no display needed).
#include "app/XCommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using Action = XCommandLine::Action;

struct ParseCase
{
    const char* what;
    std::vector<const char*> arguments;  // after the program's name
    Action action;
    std::vector<std::string> files;
    const char* unknown;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.what;
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, SaysWhatTheArgumentsAskFor)
{
    const ParseCase& c = GetParam();
    std::vector<const char*> argv = {"quorel"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    argv.push_back(nullptr);
    const XCommandLine line(int(argv.size()) - 1, argv.data());
    EXPECT_EQ(c.action, line.GetAction());
    EXPECT_EQ(c.files, line.GetFiles());
    EXPECT_EQ(c.unknown, line.GetUnknownOption());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineParse,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::run, {}, ""},
        ParseCase{"Files", {"a.xfd", "平面图.xfd"}, Action::run, {"a.xfd", "平面图.xfd"}, ""},
        ParseCase{"LongHelp", {"--help"}, Action::help, {}, ""},
        ParseCase{"ShortHelp", {"-h"}, Action::help, {}, ""},
        ParseCase{"LongVersion", {"--version"}, Action::version, {}, ""},
        ParseCase{"ShortVersion", {"-v"}, Action::version, {}, ""},
        ParseCase{"HelpWinsOverTheVersion", {"--version", "--help"}, Action::help, {}, ""},
        ParseCase{"HelpWithFiles", {"a.xfd", "--help"}, Action::help, {"a.xfd"}, ""},
        ParseCase{"UnknownLongOption", {"--bogus"}, Action::error, {}, "--bogus"},
        ParseCase{"UnknownShortOption", {"-x", "a.xfd"}, Action::error, {"a.xfd"}, "-x"},
        ParseCase{"UnknownWinsOverHelp", {"--help", "--bogus", "--other"}, Action::error, {}, "--bogus"},
        ParseCase{"OptionLikeWordsAreFilesAfterTheEnd", {"--", "--help", "-x"}, Action::run, {"--help", "-x"}, ""},
        ParseCase{"ALoneDashIsAFile", {"-"}, Action::run, {"-"}, ""},
        ParseCase{"AnOptionGluedToAValueIsUnknown", {"--help=yes"}, Action::error, {}, "--help=yes"}));

TEST(CommandLine, TheVersionNamesTheProgram)
{
    const std::string version = XCommandLine::Version();
    ASSERT_EQ(0u, version.rfind("Quorel ", 0)) << version;
    EXPECT_GT(version.size(), std::string("Quorel ").size());
    EXPECT_NE(std::string::npos, XCommandLine::Usage().find("--help"));
    EXPECT_NE(std::string::npos, XCommandLine::Usage().find("--version"));
}

// What the program prints on its two outputs and the status it exits with.
struct XProgramRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[512];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

// Runs the program with `arguments` and no display at all: none of these answers may need one.
XProgramRun RunProgram(const std::string& arguments)
{
    const std::string base = ::testing::TempDir() + "quorel-cli-" + std::to_string(getpid());
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" QUOREL_PROGRAM "' " + arguments + " >'" + base
                                + ".out' 2>'" + base + ".err'";
    XProgramRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(base + ".out");
    run.err = Slurp(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

TEST(CommandLineProgram, HelpPrintsTheUsageAndExitsWithZero)
{
    for (const char* option : {"--help", "-h"}) {
        const XProgramRun run = RunProgram(option);
        EXPECT_EQ(0, run.status) << option;
        EXPECT_EQ(XCommandLine::Usage(), run.out) << option;
        EXPECT_EQ("", run.err) << option;
    }
}

TEST(CommandLineProgram, VersionPrintsTheVersionAndExitsWithZero)
{
    for (const char* option : {"--version", "-v"}) {
        const XProgramRun run = RunProgram(option);
        EXPECT_EQ(0, run.status) << option;
        EXPECT_EQ(XCommandLine::Version() + "\n", run.out) << option;
        EXPECT_EQ("", run.err) << option;
    }
}

TEST(CommandLineProgram, AnUnknownOptionPrintsItWithTheUsageAndExitsWithTwo)
{
    const XProgramRun run = RunProgram("--bogus a.xfd");
    EXPECT_EQ(XCommandLine::usageError, run.status);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(0u, run.err.find("未知选项：--bogus\n")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(XCommandLine::Usage())) << run.err;
}
} // namespace
