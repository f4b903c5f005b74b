// The program as a user starts it: under a window manager (a display and an openbox of the test's own), where the
// toolkit maps, maximises and restores the frame for real. The start and the use of a few documents leave no
// toolkit warning on standard error, un-maximising gives back the 800 x 600 frame in the middle of the screen,
// and an error about a file named on the command line is centred on the frame.
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int screenWidth = 1400;
constexpr int screenHeight = 900;
// A loaded machine (a parallel test run) can take many seconds to bring a window manager up.
constexpr int managerWait = 30000;
constexpr int serverAttempts = 5;
// Well above the numbers xvfb-run and a developer's own servers start from.
constexpr int firstDisplay = 300;
constexpr int displayRange = 300;

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

template <typename Condition>
bool WaitFor(Condition done, int ms = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct XWindowGeometry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
            if (!OnPath(tool)) {
                GTEST_SKIP() << tool << " is not installed: the start under a window manager is not tried";
            }
        }
        // Displays are tried the way xvfb-run picks one: a number whose lock file is not there. Another server can
        // take the same number at the same moment; the next number is tried then.
        std::string serverMessage;
        for (int attempt = 0; attempt < serverAttempts && display.empty(); ++attempt) {
            serverMessage = StartServer(FreeDisplay(firstDisplay + (getpid() + attempt * 17) % displayRange));
        }
        // Like the window manager below: what is tried is the program, and without a server it cannot be.
        if (display.empty()) {
            GTEST_SKIP() << "Xvfb did not start: " << serverMessage;
        }
        // Now and then a window manager started right after its server gives up at once; it is started again.
        const std::string managerLog = ::testing::TempDir() + "quorel-openbox-" + std::to_string(getpid()) + ".log";
        manager = Spawn({"openbox"}, {"DISPLAY=" + display}, managerLog);
        const bool managed = WaitFor([&] {
            if (waitpid(manager, nullptr, WNOHANG) == manager) {
                manager = Spawn({"openbox"}, {"DISPLAY=" + display}, managerLog);
            }
            return X("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
        }, managerWait);
        const std::string logged = Slurp(managerLog);
        std::remove(managerLog.c_str());
        // What is tried here is the program under a window manager, not the manager: where it does not come up
        // (seen now and then in a parallel run, before the program is started) the start cannot be tried.
        if (!managed) {
            GTEST_SKIP() << "openbox did not start on " << display << ": " << logged
                         << X("xprop -root _NET_SUPPORTING_WM_CHECK");
        }
        errors = ::testing::TempDir() + "quorel-start-" + std::to_string(getpid()) + ".err";
    }

    void TearDown() override
    {
        for (pid_t* child : {&program, &manager, &server}) {
            if (*child > 0) {
                kill(*child, SIGTERM);
                waitpid(*child, nullptr, 0);
                *child = -1;
            }
        }
        std::remove(errors.c_str());
    }

    // The first display number from `from` on without a lock file.
    static int FreeDisplay(int from)
    {
        int number = from;
        while (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0) {
            ++number;
        }
        return number;
    }

    // Starts a display server on display `number`; `display` names it once it answers, and stays empty if it did
    // not. Gives what the server said on standard error.
    std::string StartServer(int number)
    {
        const std::string named = ":" + std::to_string(number);
        const std::string serverLog =
            ::testing::TempDir() + "quorel-xvfb-" + std::to_string(getpid()) + ".log";
        const std::string screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
        server = Spawn({"Xvfb", named, "-screen", "0", screen, "-nolisten", "tcp"}, {}, serverLog);
        bool exited = false;
        bool answers = false;
        WaitFor([&] {
            exited = waitpid(server, nullptr, WNOHANG) == server;
            answers = !exited && !CommandOutput("DISPLAY=" + named + " xprop -root 2>/dev/null").empty();
            return exited || answers;
        }, 5000);
        if (answers) {
            display = named;
        } else {
            if (!exited && server > 0) {
                kill(server, SIGTERM);
                waitpid(server, nullptr, 0);
            }
            server = -1;
        }
        const std::string said = Slurp(serverLog);
        std::remove(serverLog.c_str());
        return said;
    }

    // Starts `arguments` with `environment` added and its standard error to `errorFile`, through posix_spawn:
    // a child forked from this threaded process may not allocate before its exec (the sanitizers' allocator can
    // be left locked by another thread, and the child would hang). Descriptors above the standard three are closed.
    static pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                       const std::string& errorFile)
    {
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string inherited = *variable;
            const std::string name = inherited.substr(0, inherited.find('=') + 1);
            const auto replaced = [&](const std::string& given) { return given.compare(0, name.size(), name) == 0; };
            if (std::none_of(environment.begin(), environment.end(), replaced)) {
                variables.push_back(inherited);
            }
        }
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv;
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t child = -1;
        if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            child = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        return child;
    }

    // An X tool's answer on the test's display.
    std::string X(const std::string& command) const
    {
        return CommandOutput("DISPLAY=" + display + " " + command + " 2>/dev/null");
    }

    void StartProgram(const std::vector<std::string>& files = {})
    {
        std::vector<std::string> arguments = {QUOREL_PROGRAM};
        arguments.insert(arguments.end(), files.begin(), files.end());
        program = Spawn(arguments, {"DISPLAY=" + display, "GDK_BACKEND=x11", "NO_AT_BRIDGE=1"}, errors);
        ASSERT_TRUE(WaitFor([&] { return !ProgramWindows().empty(); })) << "no frame appeared";
        frame = ProgramWindows().front();
    }

    // The program's visible top-level windows, the frame (the first) and any dialog.
    std::vector<std::string> ProgramWindows() const
    {
        std::vector<std::string> windows;
        std::stringstream lines(X("xdotool search --onlyvisible --class quorel"));
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty()) {
                windows.push_back(line);
            }
        }
        return windows;
    }

    // The title, which the toolkit gives as UTF-8.
    std::string Title(const std::string& window) const
    {
        const std::string property = X("xprop -id " + window + " _NET_WM_NAME");
        const size_t open = property.find('"');
        const size_t close = property.rfind('"');
        return open != std::string::npos && close > open ? property.substr(open + 1, close - open - 1) : "";
    }

    // A visible window of the program other than the frame, or empty.
    std::string Dialog() const
    {
        for (const std::string& window : ProgramWindows()) {
            if (window != frame) {
                return window;
            }
        }
        return "";
    }

    // Where the window's client area is on the screen.
    XWindowGeometry Geometry(const std::string& window) const
    {
        std::map<std::string, int> values;
        std::stringstream lines(X("xwininfo -id " + window));
        std::string line;
        while (std::getline(lines, line)) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                const size_t start = line.find_first_not_of(' ');
                values[line.substr(start, colon - start)] = std::atoi(line.c_str() + colon + 1);
            }
        }
        return XWindowGeometry{values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
                               values["Height"]};
    }

    // The height of the window manager's title bar above the window.
    int TitleHeight(const std::string& window) const
    {
        const std::string extents = X("xprop -id " + window + " _NET_FRAME_EXTENTS");
        int left = 0;
        int right = 0;
        int top = 0;
        const size_t equals = extents.find('=');
        if (equals == std::string::npos
            || std::sscanf(extents.c_str() + equals + 1, " %d, %d, %d", &left, &right, &top) != 3) {
            return 20;
        }
        return top;
    }

    std::string StandardError() const { return Slurp(errors); }

    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    std::string display;
    std::string errors;
    std::string frame;  // the X window of the program's frame
    pid_t server = -1;
    pid_t manager = -1;
    pid_t program = -1;
};

TEST_F(ProgramStart, StartsAndUnmaximisesWithoutToolkitWarnings)
{
    StartProgram();
    ASSERT_TRUE(WaitFor([&] { return Geometry(frame).width >= screenWidth - 10; })) << "the frame starts maximised";
    EXPECT_EQ("Quorel", Title(frame));

    X("xdotool key ctrl+n");
    ASSERT_TRUE(WaitFor([&] { return Title(frame) != "Quorel"; })) << "a new document names the frame";
    EXPECT_EQ(" — Quorel", Title(frame).substr(Title(frame).find(' ')));
    X("xdotool key ctrl+n");
    Pause(500);

    // A double click on the title bar un-maximises, as the user would.
    const XWindowGeometry maximised = Geometry(frame);
    X("xdotool mousemove " + std::to_string(maximised.x + maximised.width / 2) + " "
      + std::to_string(maximised.y - TitleHeight(frame) / 2) + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(WaitFor([&] { return Geometry(frame).width < screenWidth - 100; })) << "not un-maximised";
    Pause(300);
    const XWindowGeometry normal = Geometry(frame);
    EXPECT_NEAR(800, normal.width, 4);
    EXPECT_NEAR(600, normal.height, 30);
    EXPECT_NEAR((screenWidth - normal.width) / 2, normal.x, 10);
    EXPECT_NEAR((screenHeight - normal.height) / 2, normal.y, 30);

    X("xdotool key ctrl+n");
    X("xdotool mousemove " + std::to_string(normal.x + normal.width / 2) + " "
      + std::to_string(normal.y + normal.height / 2) + " click 5 click 5 click 4");
    Pause(700);
    const std::string said = StandardError();
    EXPECT_EQ(std::string::npos, said.find("CRITICAL")) << said;
    EXPECT_EQ(std::string::npos, said.find("Gtk-WARNING")) << said;
    EXPECT_EQ(std::string::npos, said.find("Invalid rectangle")) << said;
}

TEST_F(ProgramStart, AnErrorAboutAFileOfTheCommandLineIsCentredOnTheFrame)
{
    const std::string missing = ::testing::TempDir() + "quorel-start-missing/plan.xfd";
    StartProgram({missing});
    ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); })) << "no error message";
    const std::string dialog = Dialog();
    EXPECT_EQ("打开文件出错", Title(dialog));
    Pause(300);
    const XWindowGeometry message = Geometry(dialog);
    const XWindowGeometry under = Geometry(frame);
    EXPECT_GE(under.width, screenWidth - 10) << "the frame is maximised";
    EXPECT_NEAR(under.x + under.width / 2, message.x + message.width / 2, 40);
    EXPECT_NEAR(under.y + under.height / 2, message.y + message.height / 2, 60);

    X("xdotool key Return");
    EXPECT_TRUE(WaitFor([&] { return Dialog().empty(); }));
    const std::string said = StandardError();
    EXPECT_EQ(std::string::npos, said.find("CRITICAL")) << said;
}
} // namespace
