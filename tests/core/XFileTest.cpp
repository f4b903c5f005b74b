#include "core/XDataOutputStream.h"
#include "core/XFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class XFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = ::testing::TempDir() + "quorel-xfile-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    void Store(const std::string& contents)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << contents;
    }
    std::string Load()
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path;
};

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
    char bytes[8] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3);
    EXPECT_EQ(file.BytesAvailable(), 2);
    EXPECT_EQ(file.Read(bytes + 3, 8), 2);
    EXPECT_EQ(std::string(bytes), "hello");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.BytesAvailable(), 0);
}

TEST_F(XFileTest, SecondOpenFails)
{
    XFile file(path.c_str());
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    EXPECT_FALSE(file.Open(XIODevice::WriteOnly));
    EXPECT_STREQ(file.GetErrorString().CStr(), "XFile::open: File already opened");
    EXPECT_TRUE(file.IsOpen());
}

TEST_F(XFileTest, OpenWithoutAccessFails)
{
    XFile file(path.c_str());
    EXPECT_FALSE(file.Open(XIODevice::Text));
    EXPECT_STREQ(file.GetErrorString().CStr(), "XFile::open: File access not specified!");
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(XFileTest, OpeningAMissingFileForReadingFails)
{
    XFile file(path.c_str());
    EXPECT_FALSE(file.Open(XIODevice::ReadOnly));
    EXPECT_FALSE(file.IsOpen());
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
    EXPECT_EQ(std::string(file.GetErrorString().CStr()).rfind("[XFile::read]Read Error:", 0), 0u)
        << file.GetErrorString().CStr();
    EXPECT_TRUE(file.HasError());
}

TEST_F(XFileTest, DestructorClosesAndKeepsTheBytes)
{
    {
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
    EXPECT_TRUE(file.Open(0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Load(), "one");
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
    EXPECT_FALSE(file.HasError());
    file.Close();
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
        EXPECT_FALSE(out.Flush());
        EXPECT_TRUE(out.HasFailed());
    }
    // A record larger than the runtime's buffer: the write itself comes back short.
    {
        XFile file("/dev/full");
        ASSERT_TRUE(file.Open(XIODevice::Truncate));
        XDataOutputStream out(&file);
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
    file.Close();
    ASSERT_TRUE(file.HasError());
    ASSERT_TRUE(file.Open(XIODevice::WriteOnly));
    EXPECT_FALSE(file.HasError());
}

TEST(XFileSize, DevicesWithoutASizeSayTheyCannotTell)
{
    XFile file("/dev/zero");
    ASSERT_TRUE(file.Open(XIODevice::ReadOnly));
    EXPECT_EQ(file.BytesAvailable(), -1);
    XFile closed("/dev/zero");
    EXPECT_EQ(closed.BytesAvailable(), -1);
}
