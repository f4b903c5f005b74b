/*
 * Exercises XFile against real files and devices: how open modes treat existing contents, how the
 * remaining size is tracked, and when errors come to light. The fixture gives each test a path of
 * its own, and Store and Load go around XFile, so results are judged by what is really on disk.
 * The XFileFull tests write to /dev/full, where buffered output fails only once it is handed to
 * the system. That is why they separate the outcome of Write from that of Flush and Close.
 */
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "support/FileTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class XFileTest : public ::testing::Test
{
protected:
    // Process id and test name keep parallel runs and neighbouring tests apart. A leftover file is
    // removed because some tests need the path to be missing.
    void SetUp() override
    {
        path = ::testing::TempDir() + "quorel-xfile-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    // The stream is closed on return, so the contents are on disk before a test opens the path.
    void Store(const std::string& contents)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << contents;
    }
    std::string Load() { return Slurp(path); }

    std::string path;
};

// Tests skip themselves where the device is missing, since an ordinary file would not refuse the
// bytes.
bool DevFullAvailable()
{
    return access("/dev/full", W_OK) == 0;
}

}  // namespace

TEST_F(XFileTest, OpenModesDecideBetweenAppendingAndReplacing)
{
    struct Case
    {
        const char* what;
        int mode;
        int openMode;
        const char* contents;
        bool readable;
    };
    // Append or Truncate alone also turns on writing, which GetOpenMode then reports. Writing
    // without Truncate keeps the old "abc" and adds to it.
    const Case cases[] = {
        {"plain write appends", XIODevice::WriteOnly, XIODevice::WriteOnly, "abcXY", false},
        {"append", XIODevice::Append, XIODevice::Append | XIODevice::WriteOnly, "abcXY", false},
        {"truncate replaces", XIODevice::Truncate, XIODevice::Truncate | XIODevice::WriteOnly, "XY", false},
        {"read and write appends", XIODevice::ReadWrite, XIODevice::ReadWrite, "abcXY", true},
        {"read, write and truncate", XIODevice::ReadWrite | XIODevice::Truncate,
         XIODevice::ReadWrite | XIODevice::Truncate, "XY", true},
        {"text flag changes nothing here", XIODevice::WriteOnly | XIODevice::Text,
         XIODevice::WriteOnly | XIODevice::Text, "abcXY", false},
    };
    for (const Case& c : cases) {
        Store("abc");
        {
            XFile file(path.c_str());
            ASSERT_TRUE(file.Open(c.mode)) << c.what;
            EXPECT_EQ(file.GetOpenMode(), c.openMode) << c.what;
            // Read everything first: input may be followed by output only at the end of the file.
            char bytes[8];
            // Asking for 8 bytes of a 3-byte file reaches its end. In modes without reading the
            // same call returns -1.
            EXPECT_EQ(file.Read(bytes, 8) != -1, c.readable) << c.what;
            EXPECT_EQ(file.Write("XY", 2), 2) << c.what;
            file.Close();
            EXPECT_FALSE(file.HasError()) << c.what;
        }
        EXPECT_EQ(Load(), c.contents) << c.what;
    }
}

TEST_F(XFileTest, ReadOnlyReadsFromTheStart)
{
    Store("hello");
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::ReadOnly));
    EXPECT_EQ(file.BytesAvailable(), 5);
    // Zero-filled, so the five bytes read end as a C string.
    char bytes[8] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3);
    EXPECT_EQ(file.BytesAvailable(), 2);
    EXPECT_EQ(file.Read(bytes + 3, 8), 2);
    EXPECT_EQ(std::string(bytes), "hello");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.BytesAvailable(), 0);
}

// A file open for reading keeps count of its size and position instead of asking the system before every string.
// The count must follow a file that another program shortens or lengthens after Open, and never run negative.
TEST_F(XFileTest, ReadOnlySizeBookkeepingFollowsAFileResizedAfterOpen)
{
    constexpr int64_t unchecked = -2;  // an answer the device may still base on the size it saw at Open
    struct Read
    {
        int len;
        int got;
        int64_t available;  // BytesAvailable() afterwards
    };
    struct Case
    {
        const char* what;
        off_t resizeTo;  // after Open, before the first read; -1 leaves the file alone
        std::vector<Read> reads;
    };
    // Reads run in order on one open file. In "shortened" 40 bytes are left: 30 are read, then a
    // request for 50 gets the last 10. In "lengthened, read past the old end" 120 of 150 are read
    // and 30 must remain, where a count fixed at the old size of 100 would say -20.
    const Case cases[] = {
        {"unchanged", -1, {{30, 30, 70}, {70, 70, 0}, {10, 0, 0}}},
        {"shortened", 40, {{30, 30, unchecked}, {50, 10, 0}, {10, 0, 0}}},
        {"emptied", 0, {{10, 0, 0}}},
        {"lengthened, read up to the old end", 150, {{100, 100, 50}, {50, 50, 0}, {1, 0, 0}}},
        {"lengthened, read past the old end", 150, {{120, 120, 30}, {40, 30, 0}}},
    };
    for (const Case& c : cases) {
        Store(std::string(100, 'x'));
        XFile file(path.c_str());
        ASSERT_TRUE(file.Open(XIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(file.BytesAvailable(), 100) << c.what;
        if (c.resizeTo >= 0) {
            // Resizes through the path while the XFile stays open, as another program would.
            ASSERT_EQ(truncate(path.c_str(), c.resizeTo), 0) << c.what;
        }
        for (const Read& r : c.reads) {
            std::vector<char> bytes(size_t(r.len));
            EXPECT_EQ(file.Read(bytes.data(), r.len), r.got) << c.what << ", reading " << r.len;
            const int64_t available = file.BytesAvailable();
            EXPECT_GE(available, 0) << c.what;
            // Right after the shortening the answer may rest on the old or the new size, so it is
            // only required not to be negative.
            if (r.available != unchecked) {
                EXPECT_EQ(available, r.available) << c.what << ", after reading " << r.len;
            }
        }
        file.Close();
        // A closed file has no size to report, which -1 keeps apart from the 0 of a file read to
        // its end.
        EXPECT_EQ(file.BytesAvailable(), -1) << c.what;
        // Opened again, the count starts from the file as it is now.
        ASSERT_TRUE(file.Open(XIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(file.BytesAvailable(), c.resizeTo >= 0 ? c.resizeTo : 100) << c.what;
    }
}

TEST_F(XFileTest, AFileOpenForWritingTooAsksTheSystemForItsSize)
{
    Store(std::string(100, 'x'));
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::ReadWrite));
    EXPECT_EQ(file.BytesAvailable(), 100);
    char bytes[30];
    ASSERT_EQ(file.Read(bytes, 30), 30);
    EXPECT_EQ(file.BytesAvailable(), 70);
    ASSERT_EQ(truncate(path.c_str(), 150), 0);
    // The new size counts at once, without a read in between: 150 - 30 = 120.
    EXPECT_EQ(file.BytesAvailable(), 120);
    ASSERT_EQ(truncate(path.c_str(), 20), 0);
    // The position 30 now lies beyond the 20 bytes left, and the difference of -10 is reported as
    // 0.
    EXPECT_EQ(file.BytesAvailable(), 0);
}

TEST_F(XFileTest, SecondOpenFails)
{
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    EXPECT_FALSE(file.Open(XIODevice::WriteOnly));
    EXPECT_STREQ(file.GetErrorString().CStr(), "XFile::open: File already opened");
    // The refused second call leaves the first opening in force.
    EXPECT_TRUE(file.IsOpen());
}

TEST_F(XFileTest, OpenWithoutAccessFails)
{
    XFile file(path.c_str());
    // Text only modifies an access mode; by itself it asks for neither reading nor writing.
    EXPECT_FALSE(file.Open(XIODevice::Text));
    EXPECT_STREQ(file.GetErrorString().CStr(), "XFile::open: File access not specified!");
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(XFileTest, OpeningAMissingFileForReadingFails)
{
    XFile file(path.c_str());
    EXPECT_FALSE(file.Open(XIODevice::ReadOnly));
    EXPECT_FALSE(file.IsOpen());
    // The system's error number survives the failed Open, so a caller can tell a missing file from
    // other causes.
    EXPECT_EQ(ENOENT, file.GetSystemError());
}

// Documents are read only from regular files: a named pipe would block the program forever, a device or a folder
// is no document. None of them is opened, and the refusal comes at once.
TEST_F(XFileTest, OpenRegularForReadingRefusesAnythingButARegularFile)
{
    Store("bytes");
    const std::string fifo = path + ".fifo";
    // No one writes to this pipe, so a plain open for reading would wait without end.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string link = path + ".link";
    ASSERT_EQ(0, symlink(path.c_str(), link.c_str()));
    struct Case
    {
        std::string what;
        bool opens;
        bool notRegular;
        int systemError;
    };
    // The two kinds of refusal are kept apart: a path of the wrong kind sets the not-regular mark
    // with system error 0, while a missing one leaves the mark off and gives ENOENT. A link is
    // judged by the file it leads to.
    const Case cases[] = {
        {path, true, false, 0},
        {link, true, false, 0},
        {fifo, false, true, 0},
        {"/dev/null", false, true, 0},
        {::testing::TempDir(), false, true, 0},
        {path + ".missing", false, false, ENOENT},
    };
    // A read that blocked would end the test program here rather than hang it.
    alarm(10);
    for (const Case& c : cases) {
        XFile file(c.what.c_str());
        EXPECT_EQ(c.opens, file.OpenRegularForReading()) << c.what;
        EXPECT_EQ(c.opens, file.IsOpen()) << c.what;
        EXPECT_EQ(c.notRegular, file.IsNotRegularFile()) << c.what;
        EXPECT_EQ(c.systemError, file.GetSystemError()) << c.what;
        if (c.opens) {
            char bytes[8] = {};
            EXPECT_EQ(5, file.Read(bytes, 8)) << c.what;
            EXPECT_EQ(std::string("bytes"), bytes) << c.what;
            EXPECT_EQ(0, file.BytesAvailable()) << c.what;
        }
    }
    // Cancels the timer, which would otherwise end the test program during a later test.
    alarm(0);
    // TearDown removes only the main path, so the pipe and the link have to go here.
    std::remove(fifo.c_str());
    std::remove(link.c_str());
}

TEST_F(XFileTest, OpenDescriptorTakesOverAnOpenFile)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    XFile file(path.c_str());
    // From here the XFile owns the descriptor and closes it; the test must not do so itself.
    ASSERT_TRUE(file.OpenDescriptor(fd, XIODevice::WriteOnly));
    EXPECT_EQ(XIODevice::WriteOnly, file.GetOpenMode());
    EXPECT_EQ(3, file.Write("abc", 3));
    // Close returns the mode the file was open in.
    EXPECT_EQ(XIODevice::WriteOnly, file.Close());
    EXPECT_FALSE(file.HasError());
    EXPECT_EQ("abc", Load());
    // A device already open, or no access mode, refuses the descriptor and closes it.
    XFile open(path.c_str());
    ASSERT_TRUE(open.Open(XIODevice::ReadOnly));
    const int second = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(second, 0);
    EXPECT_FALSE(open.OpenDescriptor(second, XIODevice::ReadOnly));
    // fcntl gives -1 for a number that is no longer an open descriptor. The check has to come
    // before anything else is opened, as the system would hand out the same number again.
    EXPECT_EQ(-1, fcntl(second, F_GETFD));
}

TEST_F(XFileTest, ReadOnWriteOnlyFileFails)
{
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    char byte;
    EXPECT_EQ(file.Read(&byte, 1), -1);
    EXPECT_STREQ(file.GetErrorString().CStr(), "[XIODevice::read]The file is un-readable");
}

TEST_F(XFileTest, ReadErrorOfTheMediumIsReported)
{
    // A directory opens for reading but every read fails.
    XFile file(::testing::TempDir().c_str());
    ASSERT_TRUE(file.Open(XIODevice::ReadOnly));
    char bytes[4];
    EXPECT_EQ(file.Read(bytes, 4), -1);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // system's wording after it free.
    EXPECT_EQ(std::string(file.GetErrorString().CStr()).rfind("[XFile::read]Read Error:", 0), 0u)
        << file.GetErrorString().CStr();
    EXPECT_TRUE(file.HasError());
}

TEST_F(XFileTest, DestructorClosesAndKeepsTheBytes)
{
    {
        // The inner block runs the destructor before Load looks at the file.
        XFile file(path.c_str());
        ASSERT_TRUE(file.Open(XIODevice::Truncate));
        EXPECT_EQ(file.Write("kept", 4), 4);
    }
    EXPECT_EQ(Load(), "kept");
}

TEST_F(XFileTest, OpenModeZeroClosesTheFile)
{
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::Truncate));
    EXPECT_EQ(file.Write("one", 3), 3);
    // Mode 0 acts as Close and succeeds, rather than being refused as a second opening or a
    // missing access mode.
    EXPECT_TRUE(file.Open(0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Load(), "one");
    // Opened again without Truncate, so "two" goes behind the "one" already stored.
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    EXPECT_EQ(file.Write("two", 3), 3);
    file.Close();
    EXPECT_EQ(Load(), "onetwo");
}

TEST_F(XFileTest, FlushAndCloseOfAGoodFileSucceed)
{
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::Truncate));
    EXPECT_EQ(file.Write("abc", 3), 3);
    EXPECT_TRUE(file.Flush());
    // Read back while the file is still open, which shows that Flush handed the bytes to the
    // system.
    EXPECT_EQ(Load(), "abc");
    EXPECT_EQ(file.Close(), XIODevice::Truncate | XIODevice::WriteOnly);
    EXPECT_FALSE(file.HasError());
}

TEST(XFileFull, FlushToAFullDeviceIsReported)
{
    if (!DevFullAvailable()) {
        GTEST_SKIP() << "/dev/full is missing";
    }
    XFile file("/dev/full");
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    // The bytes fit the runtime's buffer, so the write itself still looks fine.
    EXPECT_EQ(file.Write("data", 4), 4);
    // Flush forces the four bytes out, and the full device refuses them.
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.HasError());
    EXPECT_EQ(std::string(file.GetErrorString().CStr()).rfind("[XFile::flush]Flush Error:", 0), 0u)
        << file.GetErrorString().CStr();
}

TEST(XFileFull, CloseOfAFullDeviceIsReported)
{
    if (!DevFullAvailable()) {
        GTEST_SKIP() << "/dev/full is missing";
    }
    XFile file("/dev/full");
    ASSERT_TRUE(file.Open(XIODevice::Truncate));
    EXPECT_EQ(file.Write("data", 4), 4);
    // Still no error: nothing has left the buffer, so a caller who stops checking here would miss
    // the loss.
    EXPECT_FALSE(file.HasError());
    file.Close();
    // A failing Close still closes the file; only the error mark and its text remain.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.HasError());
    EXPECT_EQ(std::string(file.GetErrorString().CStr()).rfind("[XFile::close]Close Error:", 0), 0u)
        << file.GetErrorString().CStr();
}

TEST(XFileFull, StreamToAFullDeviceFails)
{
    if (!DevFullAvailable()) {
        GTEST_SKIP() << "/dev/full is missing";
    }
    // Small record: only the flush can notice.
    {
        XFile file("/dev/full");
        ASSERT_TRUE(file.Open(XIODevice::Truncate));
        XDataOutputStream out(&file);
        out.WriteInt32(42).WriteString("name");
        // The stream passes the device's flush failure on and marks itself failed, though both
        // writes looked good.
        EXPECT_FALSE(out.Flush());
        EXPECT_TRUE(out.HasFailed());
    }
    // A record larger than the runtime's buffer: the write itself comes back short.
    {
        XFile file("/dev/full");
        ASSERT_TRUE(file.Open(XIODevice::Truncate));
        XDataOutputStream out(&file);
        // 1 << 20 is 1048576 bytes.
        const std::string big(1 << 20, 'x');
        out.WriteCString(big.c_str());
        EXPECT_TRUE(out.HasFailed());
        EXPECT_TRUE(file.HasError());
    }
}

TEST(XFileFull, ReopeningClearsTheErrorMark)
{
    if (!DevFullAvailable()) {
        GTEST_SKIP() << "/dev/full is missing";
    }
    XFile file("/dev/full");
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    file.Write("data", 4);
    // Close brings the error out, which gives the reopening below something to clear.
    file.Close();
    ASSERT_TRUE(file.HasError());
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    EXPECT_FALSE(file.HasError());
}

TEST(XFileSize, DevicesWithoutASizeSayTheyCannotTell)
{
    XFile file("/dev/zero");
    ASSERT_TRUE(file.Open(XIODevice::ReadOnly));
    // /dev/zero delivers bytes without end, so neither a size nor 0 would be true; -1 says that it
    // is unknown.
    EXPECT_EQ(file.BytesAvailable(), -1);
    XFile closed("/dev/zero");
    EXPECT_EQ(closed.BytesAvailable(), -1);
}
