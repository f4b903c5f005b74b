/*
 * Checks that stored text comes out as UTF-8 whether its bytes were UTF-8 or GB18030, first on
 * strings directly and then through a data stream. Expected values are spelled as bytes, so the
 * result does not depend on the source file's encoding.
 */
#include "core/XLegacyText.h"

#include <gtest/gtest.h>

#include "core/XDataInputStream.h"
#include "support/StreamTestSupport.h"

TEST(XLegacyText, NonUtf8TextIsReadAsGb18030)
{
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    // The digit 1 is a separate literal because a hex escape swallows all hex digits that follow
    // it.
    const Case cases[] = {
        {"\xBE\xD8\xD0\xCE", "\xE7\x9F\xA9\xE5\xBD\xA2"},          // 矩形
        {"\xB5\xD8\xD0\xCE", "\xE5\x9C\xB0\xE5\xBD\xA2"},          // 地形
        {"\xCD\xBC\xB2\xE3" "1", "\xE5\x9B\xBE\xE5\xB1\x82" "1"},  // 图层1
        {"\xE7\x9F\xA9\xE5\xBD\xA2", "\xE7\x9F\xA9\xE5\xBD\xA2"},  // UTF-8 stays as it is
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(XLegacyText::ToUtf8(XString(c.stored)).CStr(), c.expected) << Hex(XByteArray(c.stored));
    }
}

TEST(XLegacyText, BytesThatAreNeitherEncodingBecomeReplacementCharacters)
{
    // Neither 0x80 nor 0xFF starts a valid character in either encoding. Each becomes one U+FFFD
    // (EF BF BD), and the z after 0x80 must survive.
    const XString text = XLegacyText::ToUtf8(XString("a\x80z\xFF"));
    EXPECT_TRUE(XString::IsUtf8(text.CStr(), text.Length()));
    EXPECT_STREQ(text.CStr(), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
}

TEST(XLegacyText, ReadTextDecodesAndKeepsTheTargetForAnAbsentString)
{
    XString text("kept");
    // A stored zero reads as an absent string: the read succeeds and the target keeps its old
    // value. The same variable is then used again to show that a present string replaces it.
    EXPECT_TRUE(ReadFromBytes(Written([](XDataOutputStream& out) { out.WriteInt32(0); }),
                              [&](XDataInputStream& in) { return !XLegacyText::ReadText(in, text).HasFailed(); }));
    EXPECT_STREQ(text.CStr(), "kept");

    EXPECT_TRUE(ReadFromBytes(Written([](XDataOutputStream& out) { out.WriteCString("\xBE\xD8\xD0\xCE"); }),
                              [&](XDataInputStream& in) { return !XLegacyText::ReadText(in, text).HasFailed(); }));
    EXPECT_STREQ(text.CStr(), "\xE7\x9F\xA9\xE5\xBD\xA2");
}
