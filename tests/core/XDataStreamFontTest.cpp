/*
 * Checks that a font is stored as a length-prefixed string holding its native description, and how
 * reading copes with descriptions that are missing, damaged or repeated. Expected bytes are
 * assembled here by hand, independently of the stream classes. Fonts are mostly compared through
 * Describe, while IsSameAs is used where sharing of data matters. The last two tests write or read
 * several fonts through one stream, since remembering the previous font is what they probe.
 */
#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <string>

namespace {

std::string Describe(const wxFont& font)
{
    // An invalid font has no description to ask for, so it gets a marker that differs from the
    // text of a usable font.
    return font.IsOk() ? std::string(font.GetNativeFontInfoDesc().utf8_str()) : std::string("<invalid>");
}

XByteArray Raw(const std::string& bytes)
{
    return XByteArray(bytes.data(), int(bytes.size()));
}

// Builds the stored form of a string: "abc" becomes 00 00 00 04 61 62 63 00, the length being
// big-endian and counting the terminator.
std::string LengthPrefixed(const std::string& text)
{
    const size_t n = text.size() + 1;
    std::string bytes = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    bytes += text;
    bytes += '\0';
    return bytes;
}

}  // namespace

// The toolkit resolves fonts through the windowing system; the test entry has started it.
class XDataStreamFont : public ::testing::Test
{
protected:
    // Asked for at each call instead of kept in a static object, which would be built before the
    // toolkit has started.
    static wxFont DefaultGuiFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

    // The font parameter is both the target's starting state and the result. It is taken by value,
    // so the caller's font stays as it was and can serve for the next case.
    static wxFont ReadFrom(const XByteArray& bytes, wxFont font, bool* failed = nullptr)
    {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        XDataInputStream in(&buffer);
        in.ReadFont(font);
        if (failed != nullptr) {
            *failed = in.HasFailed();
        }
        return font;
    }
};

TEST_F(XDataStreamFont, FontIsStoredAsItsNativeDescription)
{
    const wxFont font(wxFontInfo(13).FaceName("DejaVu Sans").Bold().Italic().Underlined());
    ASSERT_TRUE(font.IsOk());
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    out.WriteFont(font);
    const std::string stored(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length()));
    EXPECT_EQ(stored, LengthPrefixed(Describe(font)));

    // Starts as true so that the check below passes only if ReadFrom really stored the outcome.
    bool failed = true;
    const wxFont read = ReadFrom(buffer.GetBuffer(), wxFont(), &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Describe(read), Describe(font));
    EXPECT_EQ(read.GetPointSize(), 13);
    EXPECT_EQ(read.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(read.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(read.GetUnderlined());
}

TEST_F(XDataStreamFont, InvalidFontIsStoredAsTheEmptyString)
{
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    out.WriteFont(wxFont());
    // The result is length 1 and a zero byte, not the length 0 that stands for no string.
    EXPECT_EQ(std::string(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length())), LengthPrefixed(""));
}

TEST_F(XDataStreamFont, UnusableDescriptionGivesTheDefaultGuiFont)
{
    struct Case
    {
        const char* what;
        std::string stored;
        bool failed;
    };
    // The first three are read completely and only their content is useless, so the stream stays
    // good. "cut off" keeps the length 8 and 2 of its 8 bytes; "negative length" reads as -1.
    // These two fail the stream.
    const Case cases[] = {
        {"empty description", LengthPrefixed(""), false},
        {"no string at all", std::string(4, '\0'), false},
        {"not UTF-8", LengthPrefixed("\xFF\xFE\xFD"), false},
        {"cut off", LengthPrefixed("Sans 10").substr(0, 6), true},
        {"negative length", std::string(4, '\xFF'), true},
    };
    const wxFont valid(wxFontInfo(17).FaceName("DejaVu Serif"));
    for (const Case& c : cases) {
        bool failed = false;
        // Starting from an invalid font, even a failed read must end with a usable one.
        const wxFont fromInvalid = ReadFrom(Raw(c.stored), wxFont(), &failed);
        EXPECT_EQ(failed, c.failed) << c.what;
        EXPECT_TRUE(fromInvalid.IsOk()) << c.what;
        EXPECT_EQ(Describe(fromInvalid), Describe(DefaultGuiFont())) << c.what;
        // After a failed read a usable font is kept; a description that was read but is unusable replaces it.
        const wxFont fromValid = ReadFrom(Raw(c.stored), valid);
        EXPECT_EQ(Describe(fromValid), c.failed ? Describe(valid) : Describe(DefaultGuiFont())) << c.what;
    }
}

// A description equal to the one parsed last gives that font again, sharing its data as copies do; any other is
// parsed on its own.
TEST_F(XDataStreamFont, ARepeatedDescriptionSharesTheFontParsedLast)
{
    const wxFont first(wxFontInfo(13).FaceName("DejaVu Sans").Bold());
    const wxFont second(wxFontInfo(9).FaceName("DejaVu Serif").Italic());
    const std::string unusable = LengthPrefixed("");
    // The order matters: a direct repeat, a different font, an unusable description, then the
    // first one again after others have come between.
    const std::string stored = LengthPrefixed(Describe(first)) + LengthPrefixed(Describe(first))
                               + LengthPrefixed(Describe(second)) + unusable + LengthPrefixed(Describe(first));
    XBuffer buffer(Raw(stored));
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    wxFont read[5];
    for (wxFont& font : read) {
        in.ReadFont(font);
    }
    // The unusable fourth description must not fail the stream, or the fifth font would not be
    // read.
    EXPECT_FALSE(in.HasFailed());
    const std::string expected[5] = {Describe(first), Describe(first), Describe(second), Describe(DefaultGuiFont()),
                                     Describe(first)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Describe(read[i]), expected[i]) << "font " << i;
    }
    // IsSameAs compares the shared data, not the look, so it tells a reused font from one parsed
    // again to equal values.
    EXPECT_TRUE(read[1].IsSameAs(read[0]));
    EXPECT_FALSE(read[2].IsSameAs(read[0]));
    // Changing one figure's font leaves the others alone.
    read[1].SetPointSize(30);
    // read[1] shared its data with read[0] until SetPointSize gave it a copy of its own.
    EXPECT_EQ(read[0].GetPointSize(), 13);
    EXPECT_EQ(read[4].GetPointSize(), 13);
}

// A stream describes a font once while its data stays the same; a font changed after being written is
// described anew.
TEST_F(XDataStreamFont, AFontChangedAfterBeingWrittenIsStoredWithItsNewDescription)
{
    wxFont font(wxFontInfo(13).FaceName("DejaVu Sans"));
    // The copy shares the font's data and holds on to the old state when the font is changed
    // below.
    const wxFont copy = font;
    const wxFont other(wxFontInfo(9).FaceName("DejaVu Serif"));
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    out.WriteFont(font).WriteFont(copy);
    // Must be taken before the changes, as it is the expected text for the copy to the end.
    const std::string before = Describe(font);
    font.SetPointSize(20);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    // Each write here follows one of a different font, so a description remembered from the
    // previous write would be wrong every time.
    out.WriteFont(font).WriteFont(other).WriteFont(copy).WriteFont(font);
    const std::string stored(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length()));
    EXPECT_NE(Describe(font), before);
    EXPECT_EQ(stored, LengthPrefixed(before) + LengthPrefixed(before) + LengthPrefixed(Describe(font))
                          + LengthPrefixed(Describe(other)) + LengthPrefixed(before) + LengthPrefixed(Describe(font)));
}
