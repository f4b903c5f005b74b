/*
 * Tests a copy-on-write byte array that may contain zero bytes and keeps an extra zero after its
 * last byte. Nearly all checks go through Contents, which also verifies that terminator and the
 * capacity after the operation. The edit tables start from the same five bytes with a zero in the
 * middle, so code that treats the data as a C string would lose the end. Some tests hold a second
 * copy to show that an edit leaves shared storage alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/XByteArray.h"

namespace {

// Contents of `bytes`, plus a check that the zero byte after them is still in place.
std::string Contents(const XByteArray& bytes)
{
    // EXPECT is used because ASSERT returns without a value and works only in void functions.
    // Capacity must exceed the length, not equal it, to leave room for the zero.
    EXPECT_EQ(bytes.Data()[bytes.Length()], '\0');
    EXPECT_GT(bytes.Capacity(), bytes.Length());
    return std::string(bytes.Data(), size_t(bytes.Length()));
}

// The length is given explicitly; without it the string would end at the inner zero byte.
const std::string kBase("ab\0de", 5);

XByteArray Base()
{
    return XByteArray(kBase.data(), int(kBase.size()));
}

}  // namespace

TEST(XByteArray, Construction)
{
    EXPECT_EQ(Contents(XByteArray()), "");
    EXPECT_EQ(XByteArray().Capacity(), 7);
    EXPECT_EQ(Contents(XByteArray("text")), "text");
    EXPECT_EQ(Contents(XByteArray(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(Contents(Base()), kBase);
    // A negative length, or a null pointer with a positive one, gives an empty array and reads
    // nothing.
    EXPECT_EQ(Contents(XByteArray("abc", -3)), "");
    EXPECT_EQ(Contents(XByteArray(nullptr, 5)), "");
    // Seven bytes don't fit a capacity of 7, because the terminator needs a place too, so the next
    // size is 15.
    EXPECT_EQ(XByteArray("1234567", 7).Capacity(), 15);
}

TEST(XByteArray, RemoveTable)
{
    struct Case
    {
        int pos;
        int n;
        std::string expected;
    };
    // A negative position becomes 0 while the count stays as given: (-3, 2) removes "ab", not
    // nothing. A count that runs past the end is cut to what is there, and a count of zero or less
    // changes nothing.
    const Case cases[] = {
        {2, 100, std::string("ab")},
        {1, 1, std::string("a\0de", 4)},
        {4, 1, std::string("ab\0d", 4)},
        {0, 5, std::string()},
        {-3, 2, std::string("\0de", 3)},
        {-1, 100, std::string()},
        {0, 0, kBase},
        {2, -4, kBase},
        {5, 1, kBase},   // at the end: nothing to remove
        {7, 1, kBase},   // past the end: the length must not grow over uninitialised bytes
    };
    for (const Case& c : cases) {
        XByteArray bytes = Base();
        // Keeps a second owner of the storage alive, so Remove has to detach before it moves
        // bytes.
        const XByteArray shared(bytes);
        bytes.Remove(c.pos, c.n);
        EXPECT_EQ(Contents(bytes), c.expected) << "Remove(" << c.pos << ", " << c.n << ")";
        EXPECT_EQ(Contents(shared), kBase);
    }
}

TEST(XByteArray, InsertTable)
{
    const std::string inserted("X\0Y", 3);
    struct Case
    {
        int pos;
        std::string expected;
    };
    // Positions outside the array are clamped: 9 appends directly after the fifth byte without
    // filling a gap, and -2 inserts in front.
    const Case cases[] = {
        {0, std::string("X\0Yab\0de", 8)},
        {2, std::string("abX\0Y\0de", 8)},
        {4, std::string("ab\0dX\0Ye", 8)},
        {5, std::string("ab\0deX\0Y", 8)},
        {9, std::string("ab\0deX\0Y", 8)},
        {-2, std::string("X\0Yab\0de", 8)},
    };
    for (const Case& c : cases) {
        XByteArray bytes = Base();
        const XByteArray shared(bytes);
        bytes.Insert(c.pos, XByteArray(inserted.data(), int(inserted.size())));
        EXPECT_EQ(Contents(bytes), c.expected) << "Insert at " << c.pos;
        EXPECT_EQ(Contents(shared), kBase);
    }
}

TEST(XByteArray, ReplaceInsertsExactlyTheGivenBytes)
{
    struct Case
    {
        int pos;
        int n;
        std::string data;
        std::string expected;
    };
    // Position and count are limited as in Remove, then the data goes in at that place, zeros
    // included. For (4, 10) only "e" is there to be replaced. At 9 nothing is removed and "Q" is
    // appended. The last row grows 5 bytes to 44, so the storage must be enlarged during the
    // replacement.
    const Case cases[] = {
        {1, 2, std::string("\0\0\0", 3), std::string("a\0\0\0de", 6)},
        {3, 0, std::string("Z\0", 2), std::string("ab\0Z\0de", 7)},
        {0, 5, std::string(), std::string()},
        {0, 1, std::string("\0", 1), std::string("\0b\0de", 5)},
        {-1, 1, std::string("Q"), std::string("Qb\0de", 5)},
        {4, 10, std::string("\0end", 4), std::string("ab\0d\0end", 8)},
        {9, 2, std::string("Q"), std::string("ab\0deQ", 6)},
        {2, 1, std::string(40, '\0'), std::string("ab") + std::string(40, '\0') + std::string("de")},
    };
    for (const Case& c : cases) {
        XByteArray bytes = Base();
        bytes.Replace(c.pos, c.n, c.data.data(), int(c.data.size()));
        EXPECT_EQ(Contents(bytes), c.expected) << "Replace(" << c.pos << ", " << c.n << ")";
    }
}

TEST(XByteArray, InsertAndReplaceFromItself)
{
    XByteArray bytes = Base();
    // Source and destination are the same array, so the five bytes must be inserted as they were
    // before the gap was opened.
    bytes.Insert(1, bytes);
    EXPECT_EQ(Contents(bytes), std::string("aab\0deb\0de", 10));

    XByteArray replaced("0123456789");
    // The source "567" lies in the part that moves: replacing two bytes by three shifts the tail
    // by one. Copying after the shift would pick up "456" instead.
    replaced.Replace(0, 2, replaced.Data() + 5, 3);
    EXPECT_EQ(Contents(replaced), "56723456789");

    XByteArray appended("abcdefghijklm");
    // The source pointer refers to storage that may be replaced when 13 bytes grow to 17, so the
    // old bytes must stay readable until they are copied.
    appended.Append(appended.Data() + 3, 4);
    EXPECT_EQ(Contents(appended), "abcdefghijklmdefg");
}

TEST(XByteArray, GrowthKeepsContentsAndTerminator)
{
    XByteArray bytes;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        // The first byte is zero in each seventh round, so zeros are spread through the 600 bytes.
        const char piece[2] = {char(i % 7), char('a' + i % 26)};
        bytes.Append(piece, 2);
        expected.append(piece, 2);
        // Checked after each step so that a fault in one enlargement shows at once; ASSERT stops
        // there instead of reporting the remaining rounds too.
        ASSERT_EQ(Contents(bytes), expected);
    }
    // A null source or a length of zero or less appends nothing, whatever the other argument says.
    bytes.Append(nullptr, 4);
    bytes.Append("xyz", 0);
    bytes.Append("xyz", -1);
    EXPECT_EQ(Contents(bytes), expected);
}

TEST(XByteArray, ClearLeavesSharedCopiesAlone)
{
    XByteArray bytes = Base();
    const XByteArray copy(bytes);
    // Confirms that the storage is shared before Clear; otherwise the copy's survival would prove
    // nothing.
    EXPECT_EQ(copy.Data(), bytes.Data());
    bytes.Clear();
    EXPECT_EQ(Contents(bytes), "");
    EXPECT_EQ(Contents(copy), kBase);
    EXPECT_TRUE(copy == Base());
    EXPECT_TRUE(bytes != copy);
}
