/*
 * Checks the string class from its shared storage up to its conversions. The early tests look at
 * the body behind a string: its capacity, when two strings share it and when a change separates
 * them. Later ones cover formatting, comparison and construction from a length, and the last group
 * goes through UTF-8 validation, repair and the round trip to wxString. Where two CStr() results
 * are compared with each other, the pointers are meant, which is how sharing is seen; a comparison
 * with a std::string is one of content.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include <wx/string.h>

#include "core/XString.h"
#include "support/StreamTestSupport.h"

TEST(XString, EmptyFormsShareOneBodyOfCapacity7)
{
    const XString fromDefault;
    const XString fromNull(nullptr);
    const XString fromEmpty("");
    for (const XString* s : {&fromDefault, &fromNull, &fromEmpty}) {
        EXPECT_EQ(s->Length(), 0);
        EXPECT_EQ(s->Capacity(), 7);
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_STREQ(s->CStr(), "");
    }
    EXPECT_EQ(fromDefault.CStr(), fromEmpty.CStr());
}

TEST(XString, AppendGrowsByTheCapacityRuleAndKeepsTheTerminator)
{
    struct Case
    {
        int appended;
        int capacity;
    };
    // The capacity stays strictly above the length, so 7 characters already need 15. At the small
    // end the listed capacities are 8 apart (7, 15, 23); from 63 on they are one less than a power
    // of two (63, 127, 511).
    const Case cases[] = {{1, 7}, {6, 7}, {7, 15}, {14, 15}, {15, 23}, {62, 63}, {63, 127}, {64, 127}, {300, 511}};
    for (const Case& c : cases) {
        const std::string text(size_t(c.appended), 'q');
        XString s;
        s.Append(text.c_str());
        EXPECT_EQ(s.Capacity(), c.capacity) << c.appended;
        EXPECT_EQ(s.Length(), c.appended);
        EXPECT_EQ(s.CStr(), text);
        EXPECT_GT(s.Capacity(), s.Length());
    }
}

TEST(XString, AppendGrowsStepByStep)
{
    XString s("abc");
    std::string expected = "abc";
    for (int i = 0; i < 200; ++i) {
        // A one-letter string that runs through the alphabet, so a lost or doubled piece shows in
        // the comparison.
        const char piece[] = {char('a' + i % 26), '\0'};
        s.Append(piece);
        expected += piece;
        ASSERT_EQ(s.CStr(), expected);
        ASSERT_EQ(s.Length(), int(expected.size()));
        ASSERT_GT(s.Capacity(), s.Length());
    }
    // An empty text, a null pointer and an empty XString each add nothing.
    s.Append("");
    s.Append(static_cast<const char*>(nullptr));
    s.Append(XString());
    EXPECT_EQ(s.CStr(), expected);
}

TEST(XString, CopySharesUntilEitherSideChanges)
{
    XString source("shared text");
    XString copy(source);
    EXPECT_EQ(copy.CStr(), source.CStr());

    copy.Append(" and more");
    EXPECT_STREQ(source.CStr(), "shared text");
    EXPECT_STREQ(copy.CStr(), "shared text and more");
    EXPECT_NE(copy.CStr(), source.CStr());

    XString assigned;
    // Assignment shares the body just as copying does, and this time the source is the side that
    // changes.
    assigned = source;
    EXPECT_EQ(assigned.CStr(), source.CStr());
    source.Assign("changed");
    EXPECT_STREQ(assigned.CStr(), "shared text");
    EXPECT_STREQ(source.CStr(), "changed");
}

TEST(XString, AppendingItselfOrPartOfItself)
{
    XString s("abcdefg");
    // The text to append lies in the string's own buffer, which the append may replace or write
    // into, so its bytes and length must be secured before that.
    s.Append(s);
    EXPECT_STREQ(s.CStr(), "abcdefgabcdefg");
    // Index 11 of the 14 characters is the second 'e', so the tail "efg" is added and the length
    // becomes 17.
    s.Append(s.At(11));
    EXPECT_STREQ(s.CStr(), "abcdefgabcdefgefg");
    // The copy keeps the 17 characters for the expected value, and the append must not reach it
    // through a shared body.
    const XString copy(s);
    s.Append(s.CStr());
    EXPECT_EQ(std::string(s.CStr()), std::string(copy.CStr()) + copy.CStr());
}

TEST(XString, FormatRetriesWithTheReportedSize)
{
    // The sizes lie close around 256 and 512: 255 characters and their terminator fill 256 bytes
    // exactly, while 256 characters no longer fit. 10000 is far beyond either.
    for (int size : {0, 1, 254, 255, 256, 257, 300, 511, 512, 513, 10000}) {
        const std::string text(size_t(size), 'x');
        XString s("previous");
        EXPECT_TRUE(s.Format("%s", text.c_str()));
        EXPECT_EQ(s.Length(), size);
        EXPECT_EQ(s.CStr(), text);

        // Arguments after a long one must survive the retry.
        EXPECT_TRUE(s.Format("<%s|%d|%s>", text.c_str(), 42, "tail"));
        EXPECT_EQ(s.CStr(), "<" + text + "|42|tail>");
    }
}

TEST(XString, FormatWithoutAFormatGivesTheEmptyString)
{
    XString s("text");
    // A null format counts as success with an empty result, unlike a failure of the formatter,
    // which returns false.
    EXPECT_TRUE(s.Format(nullptr));
    EXPECT_TRUE(s.IsEmpty());
    s.Assign("text");
    EXPECT_TRUE(s.Format("%s", ""));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Capacity(), 7);
}

TEST(XString, FormatErrorEndsWithAnEmptyString)
{
    // In the C locale a non-ASCII wide character cannot be converted; the formatter fails whatever the size.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    // The locale belongs to the whole process, so it is put back below for the tests that follow.
    // Its name was copied into a std::string because a later setlocale call may overwrite the text
    // that the first one returned.
    std::setlocale(LC_CTYPE, "C");
    XString s("text");
    EXPECT_FALSE(s.Format("%ls", L"\x4E2D"));
    EXPECT_TRUE(s.IsEmpty());
    std::setlocale(LC_CTYPE, locale.c_str());
}

TEST(XString, Equality)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"abc", "abc", true}, {"abc", "abd", false}, {"abc", "ab", false}, {"ab", "abc", false},
        {"", "", true},       {"", "a", false},      {"\xE4\xB8\xAD", "\xE4\xB8\xAD", true},
    };
    // A row goes through both overloads of IsEqual and through the operators, with the plain C
    // string on the right and on the left.
    for (const Case& c : cases) {
        const XString a(c.a);
        const XString b(c.b);
        EXPECT_EQ(a.IsEqual(b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(a.IsEqual(c.b), c.equal);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a == c.b, c.equal);
        EXPECT_EQ(c.b == a, c.equal);
        EXPECT_EQ(a != c.b, !c.equal);
    }
    // A null pointer compares as the empty string.
    EXPECT_TRUE(XString().IsEqual(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(XString("a").IsEqual(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(XString("abc") < XString("abd"));
    // The first differing byte decides, not the length: 'b' is greater than 'a' although "b" is
    // shorter.
    EXPECT_FALSE(XString("b") < XString("abc"));
}

TEST(XString, ConstructFromLengthStopsAtAZeroByte)
{
    EXPECT_STREQ(XString("abcdef", 3).CStr(), "abc");
    // The length is only an upper limit: the zero byte at index 2 ends the text before the 5 bytes
    // are used up. A negative length or a null pointer gives the empty string.
    EXPECT_EQ(XString("ab\0cd", 5).Length(), 2);
    EXPECT_TRUE(XString("abc", -1).IsEmpty());
    EXPECT_TRUE(XString(nullptr, 4).IsEmpty());
    const XString s("hello");
    EXPECT_EQ(*s.At(1), 'e');
    // The index equal to the length is allowed and reaches the terminator.
    EXPECT_EQ(*s.At(5), '\0');
}

TEST(XString, ToWxAndToValidUtf8KeepValidTextAndReplaceOnlyBadBytes)
{
    struct Case
    {
        const char* bytes;
        const char* expectedUtf8;
    };
    // EF BF BD is U+FFFD, and one stands for each bad byte: the cut sequence E4 B8 gives two, the
    // four bytes of F4 90 80 80 give four. Good characters next to a bad byte stay. The literal
    // "ab\xFF" "cd" is split because a hex escape would otherwise take in the following c and d.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        {"ab\xFF" "cd", "ab\xEF\xBF\xBD" "cd"},
        {"x\xE4\xB8", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAFz", "\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xB8\xE4\xB8\xAD", "\xEF\xBF\xBD\xE4\xB8\xAD"},
        {"\xD6\xD0\xCE\xC4 ok", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ok"},
    };
    for (const Case& c : cases) {
        const XString text(c.bytes);
        const wxString converted = text.ToWx();
        EXPECT_EQ(converted, wxString::FromUTF8(c.expectedUtf8)) << c.bytes;
        // FromUTF8 returns an empty string for invalid input, so the comparison above could also
        // pass with two empty strings.
        EXPECT_FALSE(converted.empty());
        const XString valid = text.ToValidUtf8();
        EXPECT_STREQ(valid.CStr(), c.expectedUtf8);
        EXPECT_TRUE(XString::IsUtf8(valid.CStr(), valid.Length())) << c.bytes;
        // Valid text is not copied: it is the same body.
        EXPECT_EQ(valid.CStr() == text.CStr(), std::strcmp(c.bytes, c.expectedUtf8) == 0) << c.bytes;
    }
}

TEST(XString, IsUtf8AcceptsOnlyStrictUtf8)
{
    struct Case
    {
        const char* bytes;
        int len;  // -1: up to the terminating zero
        bool utf8;
    };
    const Case cases[] = {
        {"", -1, true},
        {"plain ascii", -1, true},
        {"\xE7\x9F\xA9\xE5\xBD\xA2", -1, true},  // 矩形
        {"\xC2\x80", -1, true},                  // U+0080, the first two-byte form
        {"\xE0\xA0\x80", -1, true},              // U+0800, the first three-byte form
        {"\xED\x9F\xBF", -1, true},              // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", -1, true},              // U+E000, just above them
        {"\xF0\x90\x80\x80", -1, true},          // U+10000, the first four-byte form
        {"\xF0\x9F\x98\x80", -1, true},          // U+1F600
        {"\xF4\x8F\xBF\xBF", -1, true},          // U+10FFFF, the last code point
        {"\xBE\xD8\xD0\xCE", -1, false},         // 矩形 in GBK
        {"\xC0\xAF", -1, false},                 // overlong '/'
        {"\xC1\xBF", -1, false},                 // overlong U+007F
        {"\xE0\x80\xAF", -1, false},             // overlong '/'
        {"\xE0\x9F\xBF", -1, false},             // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", -1, false},         // overlong U+FFFF
        {"\xED\xA0\x80", -1, false},             // U+D800, a surrogate
        {"\xED\xBF\xBF", -1, false},             // U+DFFF, a surrogate
        {"\xF4\x90\x80\x80", -1, false},         // beyond U+10FFFF
        {"\xF5\x80\x80\x80", -1, false},         // no such lead byte
        {"\xE7\x9F", -1, false},                 // cut sequence
        {"\xE7\x9F" "a", -1, false},             // last byte not a continuation
        {"\xE7\x9F\xA9", 2, false},              // cut by the length
        {"\xE7\x9F\xA9", 0, true},               // nothing to check
        {"\x80", -1, false},                     // lone continuation
        {"\xFF", -1, false},
        {"ok\xFE", -1, false},
    };
    for (const Case& c : cases) {
        const int len = c.len < 0 ? int(std::strlen(c.bytes)) : c.len;
        // The bytes are reported in hex, since many rows are no printable text.
        EXPECT_EQ(XString::IsUtf8(c.bytes, len), c.utf8) << Hex(XByteArray(c.bytes, len));
    }
}

TEST(XString, FromWxRoundTrip)
{
    // The last text has characters of three and four bytes; the emoji takes two units where
    // wchar_t has 16 bits and must still come back as four bytes.
    const char* texts[] = {"", "plain", "\xE4\xB8\xAD\xE6\x96\x87 and \xF0\x9F\x98\x80"};
    for (const char* text : texts) {
        const XString original(text);
        const XString back = XString::FromWx(original.ToWx());
        EXPECT_STREQ(back.CStr(), text);
        EXPECT_EQ(back.Length(), original.Length());
    }
}
