/*
 * Tests a byte array used as an I/O device, mainly where its position stands and which bytes a
 * call touches. Open decides the access and the starting position, and Seek, Read and Write then
 * work from there. A buffer owns its bytes when built from an array value, and works on the
 * caller's array when built from a pointer. Contents are compared by length, not up to the first
 * zero byte.
 */
#include "core/XBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Contents(const XByteArray& bytes)
{
    return std::string(bytes.Data(), size_t(bytes.Length()));
}

}  // namespace

TEST(XBuffer, WritingInsideOverwritesAndPastTheEndAppends)
{
    XBuffer buffer(XByteArray("abcde"));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadWrite));
    // Needed because a ReadWrite open starts at the end, where the write would append instead.
    ASSERT_TRUE(buffer.Seek(1));
    EXPECT_EQ(buffer.Write("XYZ", 3), 3);
    EXPECT_EQ(Contents(buffer.GetBuffer()), "aXYZe");
    EXPECT_EQ(buffer.GetPos(), 4);
    // Two bytes left to overwrite, the rest is appended.
    ASSERT_TRUE(buffer.Seek(3));
    // From position 3 the write covers "Ze" with "12" and appends "34", so five bytes become seven
    // and the position is at the new end.
    EXPECT_EQ(buffer.Write("1234", 4), 4);
    EXPECT_EQ(Contents(buffer.GetBuffer()), "aXY1234");
    EXPECT_TRUE(buffer.AtEnd());
}

TEST(XBuffer, OpenModeSetsStartPosition)
{
    struct Case
    {
        int mode;
        int openMode;
        int pos;
        const char* contents;
    };
    // Opening for writing keeps the bytes and starts behind them, at 5; only Truncate empties the
    // buffer and starts at 0. Append and Truncate alone gain WriteOnly, and ReadOnly with Truncate
    // turns into ReadWrite.
    const Case cases[] = {
        {XIODevice::ReadOnly, XIODevice::ReadOnly, 0, "abcde"},
        {XIODevice::WriteOnly, XIODevice::WriteOnly, 5, "abcde"},
        {XIODevice::ReadWrite, XIODevice::ReadWrite, 5, "abcde"},
        {XIODevice::Append, XIODevice::Append | XIODevice::WriteOnly, 5, "abcde"},
        {XIODevice::Truncate, XIODevice::Truncate | XIODevice::WriteOnly, 0, ""},
        {XIODevice::ReadOnly | XIODevice::Truncate, XIODevice::ReadWrite | XIODevice::Truncate, 0, ""},
    };
    for (const Case& c : cases) {
        XBuffer buffer(XByteArray("abcde"));
        ASSERT_TRUE(buffer.Open(c.mode)) << c.mode;
        EXPECT_EQ(buffer.GetOpenMode(), c.openMode) << c.mode;
        EXPECT_EQ(buffer.GetPos(), c.pos) << c.mode;
        EXPECT_EQ(Contents(buffer.GetBuffer()), c.contents) << c.mode;
    }
}

TEST(XBuffer, OpenFailsTwiceAndWithoutAccess)
{
    XBuffer buffer;
    // Text says how to treat the data but not whether to read or write, so the open is refused and
    // the buffer stays closed.
    EXPECT_FALSE(buffer.Open(XIODevice::Text));
    EXPECT_STREQ(buffer.GetErrorString().CStr(), "XBuffer::open: Buffer access not specified!");
    EXPECT_FALSE(buffer.IsOpen());
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    EXPECT_FALSE(buffer.Open(XIODevice::ReadOnly));
    EXPECT_STREQ(buffer.GetErrorString().CStr(), "XBuffer::open: Buffer already opened");
    // Mode 0 is accepted even on an open buffer and closes it. The position of a closed buffer is
    // -1.
    EXPECT_TRUE(buffer.Open(0));
    EXPECT_FALSE(buffer.IsOpen());
    EXPECT_EQ(buffer.GetPos(), -1);
}

TEST(XBuffer, ReadStopsAtTheEnd)
{
    XBuffer buffer(XByteArray("abcde"));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    char bytes[8] = {};
    EXPECT_EQ(buffer.BytesAvailable(), 5);
    EXPECT_EQ(buffer.Read(bytes, 3), 3);
    EXPECT_EQ(buffer.BytesAvailable(), 2);
    EXPECT_FALSE(buffer.AtEnd());
    // Asking for 8 with 2 left gives a short read of 2, stored from the start of `bytes`. At the
    // end a read returns 0, not an error value.
    EXPECT_EQ(buffer.Read(bytes, 8), 2);
    EXPECT_EQ(std::string(bytes, 2), "de");
    EXPECT_TRUE(buffer.AtEnd());
    EXPECT_EQ(buffer.Read(bytes, 8), 0);
    EXPECT_EQ(buffer.BytesAvailable(), 0);
}

TEST(XBuffer, WritesReachTheCallersArrayOnlyWhenAskedTo)
{
    XByteArray target("ab");
    {
        // The inner block ends the buffer's life before `target` is read. WriteOnly starts at the
        // end, so "cd" follows "ab".
        XBuffer direct(&target);
        ASSERT_TRUE(direct.Open(XIODevice::WriteOnly));
        EXPECT_EQ(direct.Write("cd", 2), 2);
    }
    EXPECT_EQ(Contents(target), "abcd");

    // Built from the value, the buffer changes its own bytes only, and `target` stays "abcd" even
    // if both shared storage at first.
    XBuffer copy(target);
    ASSERT_TRUE(copy.Open(XIODevice::WriteOnly));
    EXPECT_EQ(copy.Write("ef", 2), 2);
    EXPECT_EQ(Contents(copy.GetBuffer()), "abcdef");
    EXPECT_EQ(Contents(target), "abcd");
}

TEST(XBuffer, SeekStaysWithinTheBytes)
{
    XBuffer buffer(XByteArray("abc"));
    // Seeking needs an open buffer, even to position 0.
    EXPECT_FALSE(buffer.Seek(0));
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    // The position just behind the last byte is allowed, as that is where appending starts. A
    // refused seek leaves the position where it was, at 3.
    EXPECT_TRUE(buffer.Seek(3));
    EXPECT_FALSE(buffer.Seek(4));
    EXPECT_FALSE(buffer.Seek(-1));
    EXPECT_EQ(buffer.GetPos(), 3);
}
