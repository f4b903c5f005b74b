// The command line: what each argument list asks for, and the program itself answering --help, --version and an
// unknown option with its usage and exit status, and exporting documents, before any window and with no display
// at all (the window system would fail to start without one).
#include "app/XBatchExport.h"
#include "app/XCommandLine.h"

#include "document/XPage.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "text/XTextTable.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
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

// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing case; without it the struct would be printed as raw bytes.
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
    // The closing null mirrors what main receives and is left out of the count: for {"--help"} the
    // vector holds three entries and the count passed is 2.
    argv.push_back(nullptr);
    const XCommandLine line(int(argv.size()) - 1, argv.data());
    EXPECT_EQ(c.action, line.GetAction());
    EXPECT_EQ(c.files, line.GetFiles());
    EXPECT_EQ(c.unknown, line.GetUnknownOption());
}

// The rows also fix the precedence. An unknown option or an unusable value beats help, and help
// beats both the version and an export that lacks its document. Of several unknown options the
// first is reported. Files are collected even when the action is an error, and an error caused by
// misusing a known option leaves the unknown option empty.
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
        ParseCase{"AnOptionGluedToAValueIsUnknown", {"--help=yes"}, Action::error, {}, "--help=yes"},
        ParseCase{"Export", {"--export", "a.png", "a.xfd"}, Action::exportTo, {"a.xfd"}, ""},
        ParseCase{"ExportWithEveryOption",
                  {"--page", "all", "--export", "a.pdf", "--scale", "2.5", "--background", "none", "a.xfd"},
                  Action::exportTo, {"a.xfd"}, ""},
        ParseCase{"ExportWithoutADocument", {"--export", "a.png"}, Action::error, {}, ""},
        ParseCase{"ExportOfTwoDocuments", {"--export", "a.png", "a.xfd", "b.xfd"}, Action::error, {"a.xfd", "b.xfd"}, ""},
        ParseCase{"ExportWithoutATarget", {"a.xfd", "--export"}, Action::error, {"a.xfd"}, ""},
        ParseCase{"PageWithoutExport", {"--page", "2", "a.xfd"}, Action::error, {"a.xfd"}, ""},
        ParseCase{"HelpWinsOverAnExportWithoutADocument", {"--export", "a.png", "--help"}, Action::help, {}, ""},
        ParseCase{"AnUnusableValueWinsOverHelp", {"--help", "--scale", "0"}, Action::error, {}, ""}));

struct ExportOptionCase
{
    const char* what;
    std::vector<const char*> options;  // besides --export a.png a.xfd
    int page;
    double scale;
    XColour background;
};

void PrintTo(const ExportOptionCase& c, std::ostream* os)
{
    *os << c.what;
}

class CommandLineExportOptions : public ::testing::TestWithParam<ExportOptionCase>
{
};

TEST_P(CommandLineExportOptions, AreReadAsGiven)
{
    const ExportOptionCase& c = GetParam();
    std::vector<const char*> argv = {"quorel", "--export", "a.png"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back("a.xfd");
    argv.push_back(nullptr);
    const XCommandLine line(int(argv.size()) - 1, argv.data());
    // Fatal, and prints the parser's own message, because the values below mean little once the
    // arguments were refused.
    ASSERT_EQ(Action::exportTo, line.GetAction()) << line.GetUsageMessage();
    EXPECT_EQ(std::vector<std::string>{"a.png"}, line.GetExportTargets());
    EXPECT_EQ(c.page, line.GetPage());
    // Exact comparison of doubles works here because the scales in the table, 0.5, 1 and 100, are
    // all exactly representable in binary.
    EXPECT_EQ(c.scale, line.GetScale());
    EXPECT_EQ(c.background, line.GetBackground());
}

// "none" is expected as black with a fourth component of 255, the same colour the page export test
// below gives to SetBackground. The hex row mixes upper and lower case digits, and a repeated
// option takes its last value: page 2, then page 4, gives 4.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineExportOptions,
    ::testing::Values(
        ExportOptionCase{"Defaults", {}, XCommandLine::shownPage, 1.0, XColour::White()},
        ExportOptionCase{"APage", {"--page", "3"}, 3, 1.0, XColour::White()},
        ExportOptionCase{"EveryPage", {"--page", "all"}, XCommandLine::allPages, 1.0, XColour::White()},
        ExportOptionCase{"AScale", {"--scale", "0.5"}, XCommandLine::shownPage, 0.5, XColour::White()},
        ExportOptionCase{"TheLargestScale", {"--scale", "100"}, XCommandLine::shownPage, 100.0, XColour::White()},
        ExportOptionCase{"NoBackground", {"--background", "none"}, XCommandLine::shownPage, 1.0, XColour(0, 0, 0, 255)},
        ExportOptionCase{"AHexBackground", {"--background", "#1A2b3C"}, XCommandLine::shownPage, 1.0,
                         XColour(0x1A, 0x2B, 0x3C)},
        ExportOptionCase{"ANamedBackground", {"--background", "yellow"}, XCommandLine::shownPage, 1.0,
                         XColour::Yellow()},
        ExportOptionCase{"TheLastValueWins", {"--page", "2", "--page", "4"}, 4, 1.0, XColour::White()}));

TEST(CommandLine, RefusesExportValuesItCannotUseNamingThem)
{
    // The values cover different ways to fail: out of range, trailing characters after a valid
    // number ("2x"), no value at all, and a page number too large for 64 bits. "nan" needs its own
    // row because it compares false with both ends of a range, so a plain test for too small or
    // too large lets it through.
    const std::vector<std::vector<const char*>> refused = {
        {"--page", "0"},        {"--page", "-1"},      {"--page", "1.5"},      {"--page", "some"},
        {"--page", "100001"},   {"--page", "99999999999999999999"},            {"--page", ""},
        {"--scale", "0"},       {"--scale", "abc"},    {"--scale", "2x"},      {"--scale", "nan"},
        {"--scale", "inf"},     {"--scale", "1e9"},    {"--scale", "0.001"},   {"--scale", ""},
        {"--background", "#12345"}, {"--background", "#12345G"}, {"--background", "purple-ish"},
        {"--background", ""},
    };
    for (const std::vector<const char*>& options : refused) {
        // The target and the document are valid in every round, so only the option pair under test
        // can cause the error.
        std::vector<const char*> argv = {"quorel", "--export", "a.png", options[0], options[1], "a.xfd", nullptr};
        const XCommandLine line(int(argv.size()) - 1, argv.data());
        // The message has to quote the option and its value together, such as "--scale 2x". For an
        // empty value the text searched for ends in the space after the option.
        const std::string shown = std::string(options[0]) + " " + options[1];
        EXPECT_EQ(Action::error, line.GetAction()) << shown;
        EXPECT_NE(std::string::npos, line.GetUsageMessage().find(shown)) << line.GetUsageMessage();
    }
}

TEST(CommandLine, NumbersTheTargetsOfEveryPageBeforeTheExtension)
{
    // The number goes before the last dot of the file name only. A dot in a folder name
    // ("dir.v2/out") does not count, nor does one that begins the name (".png"); in both cases the
    // number goes at the end. Of several dots in the name the last one decides.
    EXPECT_EQ("out-1.png", XBatchExport::NumberedTarget("out.png", 1));
    EXPECT_EQ("dir.v2/out-12.pdf", XBatchExport::NumberedTarget("dir.v2/out.pdf", 12));
    EXPECT_EQ("dir.v2/out-3", XBatchExport::NumberedTarget("dir.v2/out", 3));
    EXPECT_EQ("dir/.png-2", XBatchExport::NumberedTarget("dir/.png", 2));
    EXPECT_EQ("平面图.a-1.svg", XBatchExport::NumberedTarget("平面图.a.svg", 1));
}

TEST(CommandLine, TheVersionNamesTheProgram)
{
    const std::string version = XCommandLine::Version();
    // rfind with position 0 can match only at the very start, which makes it a prefix test. The
    // next check requires something to follow the name and its space.
    ASSERT_EQ(0u, version.rfind("Quorel ", 0)) << version;
    EXPECT_GT(version.size(), std::string("Quorel ").size());
    EXPECT_NE(std::string::npos, XCommandLine::Usage().find("--help"));
    EXPECT_NE(std::string::npos, XCommandLine::Usage().find("--version"));
}

// What the program prints on its two outputs and the status it exits with.
struct XProgramRun
{
    // Lies outside the range of exit statuses, 0 to 255, so a run that did not exit normally
    // cannot match an expected status.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` and no display at all: none of these answers may need one.
XProgramRun RunProgram(const std::string& arguments)
{
    // The process id keeps test programs running at the same time from overwriting each other's
    // output files.
    const std::string base = ::testing::TempDir() + "quorel-cli-" + std::to_string(getpid());
    // `arguments` goes to the shell as it is, so callers must quote paths that contain spaces. The
    // two outputs go to separate files, which lets a test require that one of them is empty.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" QUOREL_PROGRAM "' " + arguments + " >'" + base
                                + ".out' 2>'" + base + ".err'";
    XProgramRun run;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be extracted: on
    // Linux an exit with 2 arrives as 512.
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
        // Version() carries no line end of its own; the program adds it.
        EXPECT_EQ(XCommandLine::Version() + "\n", run.out) << option;
        EXPECT_EQ("", run.err) << option;
    }
}

TEST(CommandLineProgram, AnUnknownOptionPrintsItWithTheUsageAndExitsWithTwo)
{
    const XProgramRun run = RunProgram("--bogus a.xfd");
    EXPECT_EQ(XCommandLine::usageError, run.status);
    // Pins the number as well as the name: a changed constant would still pass the check above but
    // fail here.
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    // The position must be 0, so the line naming the option comes first and the usage follows it.
    EXPECT_EQ(0u, run.err.find("未知选项：--bogus\n")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(XCommandLine::Usage())) << run.err;
}

// A folder of the test's own holding "平面 图.xfd": two pages with a figure of every kind between them, the second
// shown; the program is run with DISPLAY unset, so the window system could not start even if it tried.
class CommandLineExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = ::testing::TempDir() + "quorel-cli-export-" + std::to_string(getpid());
        // Clears whatever an earlier run may have left under the same process id. The assertion is
        // fatal, and GoogleTest skips the test body when SetUp fails that way.
        ASSERT_EQ(0, std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()));
        document.reset(XProject::NewDocument());
        document->AddPage();
        for (int page = 0; page < 2; ++page) {
            const XPage::Geometry g = document->GetPage(page)->GetGeometry();
            for (int type = 0; type < XFigFactory::typeCount; ++type) {
                // Lays the figures out six to a row, 120 apart both ways. Type 8, for example,
                // falls in column 2 of row 1, at 260 and 140 from the page's origin.
                XFig* fig = XFigFactory::Instance().CreateFig(type, g.originX + 20 + (type % 6) * 120,
                                                              g.originY + 20 + (type / 6) * 120, 100, 80, true);
                // The text differs by page, so a test can tell from an exported PDF which page
                // went into it.
                fig->SetText(page == 0 ? "第一页" : "第二页");
                document->GetPage(page)->GetDrawing()->AddFig(fig);
            }
        }
        XString error;
        ASSERT_TRUE(document->Save(Path("平面 图.xfd").c_str(), error)) << error.CStr();
    }
    void TearDown() override { EXPECT_EQ(0, std::system(("rm -rf '" + folder + "'").c_str())); }

    // Path is for calls made in this process, Quoted for anything that passes through the shell.
    // The document's name contains a space, so an unquoted path would split into two arguments.
    // Names must not contain a single quote.
    std::string Path(const std::string& name) const { return folder + "/" + name; }
    std::string Quoted(const std::string& name) const { return "'" + Path(name) + "'"; }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        // -A includes names that start with a dot but leaves out "." and "..", so a stray hidden
        // file shows up too. ls sorts its output, and the expected lists in the tests are written
        // in that order.
        std::istringstream lines(Output("ls -A '" + folder + "'"));
        for (std::string name; std::getline(lines, name);) {
            names.push_back(name);
        }
        return names;
    }

    static std::string Output(const std::string& command)
    {
        std::string out;
        // When the pipe cannot be opened the result stays empty, so a caller that searches the
        // output for a text fails instead of passing. A line longer than the buffer arrives in
        // pieces and is joined again.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) {
                out += buffer;
            }
            pclose(pipe);
        }
        return out;
    }

    std::string folder;
    std::unique_ptr<XProject> document;
};

TEST_F(CommandLineExport, WritesTheShownPageToEveryTargetWithNoDisplay)
{
    const XProgramRun run = RunProgram("--export " + Quoted("out.png") + " --export " + Quoted("out.svg")
                                       + " --export " + Quoted("out.pdf") + " --export " + Quoted("copy.xfd") + " "
                                       + Quoted("平面 图.xfd"));
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ("", run.out);
    // The exact list also shows that no extra file was left beside the targets. It has to come
    // before the export below, which adds page2.png to the folder.
    EXPECT_EQ((std::vector<std::string>{"copy.xfd", "out.pdf", "out.png", "out.svg", "平面 图.xfd"}), Files());
    // The second page, as the document shows it: the same image the exporter makes of it.
    XString error;
    // Page indexes count from 0 here, so 1 is the second page. The files are compared byte for
    // byte, which relies on the exporter writing the same bytes for the same page and settings.
    ASSERT_TRUE(XPageExporter().Export(*document, 1, Path("page2.png").c_str(), error)) << error.CStr();
    EXPECT_EQ(Slurp(Path("page2.png")), Slurp(Path("out.png")));
    EXPECT_NE(std::string::npos, Output("pdftotext " + Quoted("out.pdf") + " -").find("第二页"));
    EXPECT_EQ(0u, Slurp(Path("out.svg")).find("<?xml"));
    // A target of the document's own type receives the whole document, not just the shown page:
    // both pages are expected, with the second still the shown one.
    XProject copy;
    ASSERT_TRUE(copy.Load(Path("copy.xfd").c_str(), error)) << error.CStr();
    EXPECT_EQ(1, copy.GetShownPage());
    for (int page : {0, 1}) {
        EXPECT_EQ(document->GetPage(page)->GetName(), copy.GetPage(page)->GetName());
        EXPECT_EQ(XFigFactory::typeCount, copy.GetPage(page)->GetDrawing()->GetFigs().Count());
    }
}

TEST_F(CommandLineExport, WritesEveryPageNumberedOrTheOneAsked)
{
    // The status of these two runs is not looked at; a failed one shows up as a missing name in
    // the list below.
    RunProgram("--page all --scale 0.5 --background none --export " + Quoted("all.png") + " " + Quoted("平面 图.xfd"));
    RunProgram("--page 1 --export " + Quoted("one.pdf") + " " + Quoted("平面 图.xfd"));
    // With every page asked for, only numbered files appear and no "all.png". A single page keeps
    // the target's name as given.
    EXPECT_EQ((std::vector<std::string>{"all-1.png", "all-2.png", "one.pdf", "平面 图.xfd"}), Files());
    XPageExporter half;
    ASSERT_TRUE(half.SetScale(0.5));
    half.SetBackground(XColour(0, 0, 0, 255));
    // The index counts from 0 while the file names count from 1, so page 0 is compared with
    // "all-1.png". The exporter above has the same scale and background as the command line gave.
    for (int page : {0, 1}) {
        XString error;
        const std::string name = "page" + std::to_string(page + 1) + ".png";
        ASSERT_TRUE(half.Export(*document, page, Path(name).c_str(), error)) << error.CStr();
        EXPECT_EQ(Slurp(Path(name)), Slurp(Path("all-" + std::to_string(page + 1) + ".png"))) << page;
    }
    // The document shows its second page, so finding the first page's text proves that --page
    // decided.
    EXPECT_NE(std::string::npos, Output("pdftotext " + Quoted("one.pdf") + " -").find("第一页"));
}

TEST_F(CommandLineExport, ADamagedDocumentFailsWithOneLineNamingItAndWritesNothing)
{
    const std::string whole = Slurp(Path("平面 图.xfd"));
    // "missing" and "empty" carry the same bytes and differ only by label: the loop creates no
    // file for "missing" and one of zero length for "empty". Changing the "missing" label
    // therefore changes what is tested.
    const struct
    {
        const char* what;
        std::string bytes;  // of "in.xfd"; a folder of that name for "(folder)"
    } cases[] = {
        {"missing", ""},
        {"empty", std::string()},
        {"cut after the header", whole.substr(0, 20)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut by one byte", whole.substr(0, whole.size() - 1)},
        {"not a document", std::string(4096, 'x')},
        {"bytes after the end", whole + "tail"},
        {"a folder", "(folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Needs -r because `in.xfd` may be a folder, and it must be gone so that the "missing"
        // case really finds nothing.
        ASSERT_EQ(0, std::system(("rm -rf " + Quoted("in.xfd")).c_str()));
        if (c.bytes == "(folder)") {
            ASSERT_EQ(0, std::system(("mkdir " + Quoted("in.xfd")).c_str()));
        } else if (std::string(c.what) != "missing") {
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before the program reads it.
            std::ofstream(Path("in.xfd"), std::ios::binary) << c.bytes;
        }
        const XProgramRun run = RunProgram("--export " + Quoted("out.png") + " --export " + Quoted("out.xfd") + " "
                                           + Quoted("in.xfd"));
        EXPECT_EQ(XBatchExport::failed, run.status);
        EXPECT_EQ("", run.out);
        // The next check cannot detect empty output by itself: size() - 1 would wrap around to
        // npos, which is also what find returns when there is no line end.
        ASSERT_FALSE(run.err.empty());
        // The first line end has to be the last character, so there is exactly one line: "abc\n"
        // has size 4 and its line end at 3.
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "one line: " << run.err;
        EXPECT_NE(std::string::npos, run.err.find(Path("in.xfd"))) << run.err;
        // Matches on part of the name, so a partly written or temporary file named after a target
        // would be caught as well.
        for (const std::string& name : Files()) {
            EXPECT_EQ(std::string::npos, name.find("out")) << name;
        }
    }
}

TEST_F(CommandLineExport, ATargetThatCannotBeWrittenFailsNamingItWhileTheOthersAreWritten)
{
    const struct
    {
        const char* what;
        std::string options;
        const char* target;  // named in the message
    } cases[] = {
        {"no such page", "--page 3 --export " + Quoted("p.png"), "p.png"},
        {"an unknown extension", "--export " + Quoted("p.bmp"), "p.bmp"},
        {"a folder that is not there", "--export " + Quoted("none/p.png"), "none/p.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the document is written whatever page is asked for.
        const XProgramRun run =
            RunProgram(c.options + " --export " + Quoted("good.xfd") + " " + Quoted("平面 图.xfd"));
        // One bad target is enough for the failure status, although good.xfd is still written.
        EXPECT_EQ(XBatchExport::failed, run.status);
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "one line: " << run.err;
        EXPECT_NE(std::string::npos, run.err.find(Path(c.target))) << run.err;
        EXPECT_EQ((std::vector<std::string>{"good.xfd", "平面 图.xfd"}), Files());
        // Removed so that the next case's list proves its own run wrote the copy, not an earlier
        // one.
        ASSERT_EQ(0, std::system(("rm -f " + Quoted("good.xfd")).c_str()));
    }
}

TEST_F(CommandLineExport, AnExportItCannotFollowIsAUsageError)
{
    // In order: a target without a document, two documents for one target, a page without an
    // export, and a scale that cannot be used. Each must be refused before anything is written, so
    // the folder still holds only the document.
    for (const std::string& arguments :
         {"--export " + Quoted("a.png"), "--export " + Quoted("a.png") + " " + Quoted("平面 图.xfd") + " b.xfd",
          "--page 2 " + Quoted("平面 图.xfd"), "--export " + Quoted("a.png") + " --scale 0 " + Quoted("平面 图.xfd")}) {
        const XProgramRun run = RunProgram(arguments);
        EXPECT_EQ(XCommandLine::usageError, run.status) << arguments;
        EXPECT_NE(std::string::npos, run.err.find(XCommandLine::Usage())) << run.err;
        EXPECT_EQ((std::vector<std::string>{"平面 图.xfd"}), Files());
    }
}
} // namespace
