/*
 * Pins down how stored text of uncertain encoding becomes UTF-8. Bytes that pass a strict UTF-8
 * check are kept, others are decoded as GB18030, and what fits neither turns into replacement
 * characters. The last test drives the same conversion through a data stream, writing a string and
 * reading it back.
 */
#include "figures/XLegacyText.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/XDataInputStream.h"
#include "figures/XRecordTestSupport.h"

TEST(XLegacyText, RecognisesStrictUtf8)
{
    struct Case
    {
        const char* bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xE7\x9F\xA9\xE5\xBD\xA2", true},        // 矩形
        {"\xF0\x9F\x98\x80", true},                 // U+1F600
        {"\xBE\xD8\xD0\xCE", false},                // 矩形 in GBK
        {"\xC0\xAF", false},                        // overlong '/'
        {"\xE0\x80\xAF", false},                    // overlong '/'
        {"\xED\xA0\x80", false},                    // surrogate
        {"\xF4\x90\x80\x80", false},                // beyond U+10FFFF
        {"\xE7\x9F", false},                        // cut sequence
        {"\x80", false},                            // lone continuation
        {"\xFF", false},
    };
    for (const Case& c : cases) {
        // The length comes from strlen, so a case cannot hold a zero byte; the empty string is
        // checked with length 0.
        EXPECT_EQ(XLegacyText::IsUtf8(c.bytes, int(std::strlen(c.bytes))), c.utf8) << Hex(XByteArray(c.bytes));
    }
}

TEST(XLegacyText, NonUtf8TextIsReadAsGb18030)
{
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    // The literals ending in "1" are split because a hex escape takes every hex digit that
    // follows: "\xE31" would be one oversized escape.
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
    // The z must survive: each bad byte is replaced by itself, without swallowing the character
    // after it.
    const XString text = XLegacyText::ToUtf8(XString("a\x80z\xFF"));
    EXPECT_TRUE(XLegacyText::IsUtf8(text.CStr(), text.Length()));
    EXPECT_STREQ(text.CStr(), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
}

TEST(XLegacyText, ReadTextDecodesAndKeepsTheTargetForAnAbsentString)
{
    XString text("kept");
    // A lone zero stands for the absent string. Reading it succeeds and leaves the variable alone,
    // which the second read then overwrites.
    EXPECT_TRUE(ReadFromBytes(Written([](XDataOutputStream& out) { out.WriteInt32(0); }),
                              [&](XDataInputStream& in) { return !XLegacyText::ReadText(in, text).HasFailed(); }));
    EXPECT_STREQ(text.CStr(), "kept");

    EXPECT_TRUE(ReadFromBytes(Written([](XDataOutputStream& out) { out.WriteCString("\xBE\xD8\xD0\xCE"); }),
                              [&](XDataInputStream& in) { return !XLegacyText::ReadText(in, text).HasFailed(); }));
    EXPECT_STREQ(text.CStr(), "\xE7\x9F\xA9\xE5\xBD\xA2");
}
