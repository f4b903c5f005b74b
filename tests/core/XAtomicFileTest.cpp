/*
 * Exercises saving through a temporary file that takes the place of the target only on Commit.
 * Each test gets its own folder holding the target, so comparing the complete folder listing
 * reveals any file left behind. The usual path is Open, a data stream on GetDevice, then Commit;
 * the other tests end it early by Discard, by the destructor, by a kill or by a failed write. In
 * those cases the old contents must still be there. The failure tests change process limits or
 * mount a file system, and put that back before they check results.
 */
#include "core/XAtomicFile.h"
#include "core/XDataOutputStream.h"
#include "core/XIODevice.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class AtomicFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "quorel-atomic-XXXXXX";
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
        // with its own terminating zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(nullptr, mkdtemp(name.data()));
        folder = name.data();
        target = folder + "/drawing.xfd";
    }
    void TearDown() override
    {
        std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    }

    // The stream closes when the function returns, so the contents are in the file before the
    // caller goes on.
    static void Store(const std::string& path, const std::string& contents)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << contents;
    }
    static std::string Load(const std::string& path) { return Slurp(path); }
    // Only the two directory entries "." and ".." are skipped, so a temporary file whose name
    // starts with a dot still counts as litter. A folder that can't be opened gives an empty set.
    static std::set<std::string> Entries(const std::string& where)
    {
        std::set<std::string> names;
        if (DIR* dir = opendir(where.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    names.insert(name);
                }
            }
            closedir(dir);
        }
        return names;
    }
    // Writes `contents` through an atomic file on `path` and commits.
    static bool Save(const std::string& path, const std::string& contents, XString* error = nullptr)
    {
        XAtomicFile file(XString(path.c_str()));
        if (!file.Open()) {
            if (error != nullptr) {
                *error = file.GetErrorString();
            }
            return false;
        }
        // The write result is not looked at here: a failed write has to be remembered and make
        // Commit return false. The tests of a full disk depend on that.
        XDataOutputStream out(file.GetDevice());
        out.WriteBytes(contents.data(), int(contents.size()));
        const bool ok = file.Commit();
        // Filled after Commit whether it succeeded or not; callers should look at it only when
        // Save returned false.
        if (error != nullptr) {
            *error = file.GetErrorString();
        }
        return ok;
    }

    std::string folder;
    std::string target;
};

TEST_F(AtomicFile, CommitReplacesTheTargetAndLeavesNoTemporaryFile)
{
    Store(target, "old contents");
    ASSERT_TRUE(Save(target, "new"));
    EXPECT_EQ("new", Load(target));
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
}

TEST_F(AtomicFile, CommitCreatesAMissingTarget)
{
    ASSERT_TRUE(Save(target, "first"));
    EXPECT_EQ("first", Load(target));
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
}

TEST_F(AtomicFile, WritesGoToATemporaryFileUntilTheCommit)
{
    Store(target, "old contents");
    XAtomicFile file(XString(target.c_str()));
    ASSERT_TRUE(file.Open());
    XDataOutputStream out(file.GetDevice());
    out.WriteBytes("new", 3);
    // Without the flush the bytes could still sit in a buffer, and the check of the temporary
    // file's contents below would fail.
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ("old contents", Load(target));
    // Must be asked before Commit, while the temporary file exists. An empty path is a valid
    // answer and means the file has no name in the folder.
    const std::string temp = file.GetTempPath().CStr();
    if (temp.empty()) {
        // The file being written has no name: nothing new shows in the folder.
        EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
    } else {
        EXPECT_EQ(folder + "/", temp.substr(0, folder.size() + 1)) << "the temporary file lies beside the target";
        EXPECT_EQ("new", Load(temp));
    }
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ("new", Load(target));
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
}

// A save killed half-way (the machine's power, a signal) must leave neither litter nor a damaged document: the
// folder holds the old file and nothing else, however many saves die.
TEST_F(AtomicFile, ASaveKilledHalfWayLeavesNothingBehind)
{
    Store(target, "old contents");
    // Repeating the kill shows litter that would pile up and also that one dead save doesn't
    // hinder the next.
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            XAtomicFile file(XString(target.c_str()));
            if (file.Open()) {
                XDataOutputStream out(file.GetDevice());
                const std::string chunk(64 * 1024, 'n');
                // Sixteen chunks of 64 KiB make 1 MiB, enough to get real data on its way to the
                // file before the process dies.
                for (int i = 0; i < 16; ++i) {
                    out.WriteBytes(chunk.data(), int(chunk.size()));
                }
                out.Flush();
            }
            // SIGKILL can't be caught, so no destructor or exit handler gets to clean up. The
            // _exit after it keeps the child from ever returning into the test runner.
            raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        // Proves that the child died from the signal; an ordinary exit would mean the test had not
        // simulated a kill.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ("old contents", Load(target));
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
    ASSERT_TRUE(Save(target, "new"));
    EXPECT_EQ("new", Load(target));
}

// A save replaces only a regular file: a folder, a device, a named pipe or a socket at the target is refused
// and left as it was, through a link too.
TEST_F(AtomicFile, ATargetThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const std::string pipe = folder + "/pipe.xfd";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const std::string sub = folder + "/folder.xfd";
    ASSERT_EQ(0, mkdir(sub.c_str(), 0700));
    const std::string socketPath = folder + "/socket.xfd";
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path so that a zero from the cleared structure remains
    // after it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(0, bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address));
    const std::string device = folder + "/device.xfd";
    ASSERT_EQ(0, symlink("/dev/null", device.c_str()));
    const std::string linkToPipe = folder + "/link.xfd";
    // The link text is relative and is resolved from the folder of the link, so it leads to the
    // pipe made above.
    ASSERT_EQ(0, symlink("pipe.xfd", linkToPipe.c_str()));

    struct Case
    {
        const std::string& path;
        bool (*kind)(mode_t);
    };
    // The S_IS tests are macros and have no address. Lambdas without captures convert to the plain
    // function pointer that Case stores.
    auto isFifo = [](mode_t m) { return S_ISFIFO(m); };
    auto isDir = [](mode_t m) { return S_ISDIR(m); };
    auto isSock = [](mode_t m) { return S_ISSOCK(m); };
    auto isChr = [](mode_t m) { return S_ISCHR(m); };
    const Case cases[] = {{pipe, isFifo}, {sub, isDir}, {socketPath, isSock}, {device, isChr}, {linkToPipe, isFifo}};
    const std::set<std::string> before = Entries(folder);
    for (const Case& c : cases) {
        XAtomicFile file(XString(c.path.c_str()));
        // Opening a pipe for writing normally waits until a reader appears, so the type has to be
        // found out without such an open, or this test would hang.
        EXPECT_FALSE(file.Open()) << c.path;
        EXPECT_TRUE(file.IsTargetNotRegular()) << c.path;
        EXPECT_EQ(nullptr, file.GetDevice()) << c.path;
        struct stat info;
        // stat follows links, so the device and link rows check what lies behind the link. A save
        // that had replaced the target would show a regular file here.
        ASSERT_EQ(0, stat(c.path.c_str(), &info)) << c.path;
        EXPECT_TRUE(c.kind(info.st_mode)) << c.path;
    }
    // Taken after all five attempts: neither an entry lost nor a temporary file added.
    EXPECT_EQ(before, Entries(folder));
    close(listening);
}

TEST_F(AtomicFile, DiscardingOrDroppingLeavesTheTargetUntouched)
{
    Store(target, "old contents");
    // Both ways of giving up must have the same result, so they run through the same checks.
    const std::function<void(XAtomicFile&)> ends[] = {
        [](XAtomicFile& file) { file.Discard(); },
        [](XAtomicFile&) {},  // the destructor discards
    };
    for (const auto& end : ends) {
        {
            XAtomicFile file(XString(target.c_str()));
            ASSERT_TRUE(file.Open());
            XDataOutputStream out(file.GetDevice());
            out.WriteBytes("partial", 7);
            // The inner block ends right after this, which destroys the file object before the
            // folder is inspected. The empty lambda relies on that.
            end(file);
        }
        EXPECT_EQ("old contents", Load(target));
        EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
    }
}

TEST_F(AtomicFile, KeepsThePermissionsOfTheReplacedFile)
{
    Store(target, "old");
    // chmod ignores the umask, so the old file has exactly 0640. A new file would rarely get this
    // mode by itself, so finding it again shows that it was carried over.
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    ASSERT_TRUE(Save(target, "new"));
    struct stat info;
    ASSERT_EQ(0, stat(target.c_str(), &info));
    // The mask removes the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(0640u, info.st_mode & 07777);
}

TEST_F(AtomicFile, ReplacesTheFileALinkPointsToAndKeepsTheLink)
{
    const std::string real = folder + "/real.xfd";
    Store(real, "old");
    ASSERT_EQ(0, symlink("real.xfd", target.c_str()));
    ASSERT_TRUE(Save(target, "new"));
    struct stat info;
    // lstat looks at the link itself; stat would follow it and report the regular file in either
    // case.
    ASSERT_EQ(0, lstat(target.c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ("new", Load(real));
}

TEST_F(AtomicFile, AFolderThatDoesNotExistFailsWithAReason)
{
    XString error;
    EXPECT_FALSE(Save(folder + "/missing/drawing.xfd", "new", &error));
    EXPECT_FALSE(error.IsEmpty());
    XAtomicFile file(XString((folder + "/missing/drawing.xfd").c_str()));
    EXPECT_FALSE(file.Open());
    // The system error is kept beside the text, and a missing folder stays distinct from a target
    // of the wrong type.
    EXPECT_EQ(ENOENT, file.GetSystemError());
    EXPECT_FALSE(file.IsTargetNotRegular());
    EXPECT_EQ(std::set<std::string>{}, Entries(folder));
}

// The file size limit makes every write beyond it fail with EFBIG, the way a full disk fails, for any user.
TEST_F(AtomicFile, AWriteThatFailsKeepsTheOldFileAndRemovesTheTemporaryOne)
{
    Store(target, "old contents");
    const std::string large(256 * 1024, 'x');

    struct rlimit before;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &before));
    struct sigaction ignore = {};
    // Going over the limit raises SIGXFSZ, which by default ends the process. It must be ignored
    // before the limit is lowered, so that the write returns an error instead.
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous;
    ASSERT_EQ(0, sigaction(SIGXFSZ, &ignore, &previous));
    struct rlimit small = before;
    // Only the soft limit goes down; a process without privileges could not raise the hard limit
    // again. The 256 KiB of data exceed these 64 KiB.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    XString error;
    const bool saved = Save(target, large, &error);
    // Restored before the first check, because the limit also applies to files the test runner
    // writes. The limit comes back first and the signal action second, so no write meets the low
    // limit with the default action.
    setrlimit(RLIMIT_FSIZE, &before);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ("old contents", Load(target));
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, Entries(folder));
}

// A really full file system: a tiny tmpfs, where mounting one is allowed.
TEST_F(AtomicFile, AFullFileSystemKeepsTheOldFile)
{
    const std::string tiny = folder + "/tiny";
    ASSERT_EQ(0, mkdir(tiny.c_str(), 0700));
    // Mounting needs privileges that a normal test run lacks, so a refusal skips the test.
    if (mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    const std::string onTiny = tiny + "/drawing.xfd";
    Store(onTiny, "old contents");
    XString error;
    const bool saved = Save(onTiny, std::string(256 * 1024, 'x'), &error);
    // Contents and listing are read before the unmount, since the files disappear with it. The
    // checks wait until afterwards, and TearDown could not delete a folder that is still mounted.
    const std::string after = Load(onTiny);
    const std::set<std::string> left = Entries(tiny);
    umount(tiny.c_str());

    EXPECT_FALSE(saved);
    EXPECT_NE(std::string::npos, std::string(error.CStr()).find("No space left")) << error.CStr();
    EXPECT_EQ("old contents", after);
    EXPECT_EQ(std::set<std::string>{"drawing.xfd"}, left);
}
} // namespace
