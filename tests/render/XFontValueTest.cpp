/*
 * Checks how toolkit fonts are written to a stream and read back as their native description
 * strings. The helpers build the expected bytes by hand, so the stored layout is tested
 * independently of the code that writes it. Reading falls back to the desktop's GUI font when the
 * description is unusable, or when the read fails and the font passed in is not valid. Fonts are
 * compared through Describe(), which needs the window system to be running.
 */
#include "render/XFontValue.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <string>

namespace {

// An invalid font has no native description to ask for, so it gets a marker text that makes a
// failed comparison readable.
std::string Describe(const wxFont& font)
{
    return font.IsOk() ? std::string(font.GetNativeFontInfoDesc().utf8_str()) : std::string("<invalid>");
}

// The length is passed explicitly because the bytes may contain zeros, which would otherwise end
// the text early.
XByteArray Raw(const std::string& bytes)
{
    return XByteArray(bytes.data(), int(bytes.size()));
}

// A four-byte count, high byte first, then the text and a closing zero that the count includes.
// "Sans 10" has 7 characters, so the count is 8 and the result 12 bytes long; an empty text gives
// 00 00 00 01 00.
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
class XFontValueTest : public ::testing::Test
{
protected:
    // Asked of the toolkit here, not of XFontValue, so that the rule itself is under test.
    static wxFont DefaultGuiFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

    // `font` is passed by value: it is what the caller held before reading, and the returned copy
    // shows what Read made of it.
    static wxFont ReadFrom(const XByteArray& bytes, wxFont font, bool* failed = nullptr)
    {
        XBuffer buffer(bytes);
        buffer.Open(XIODevice::ReadOnly);
        XDataInputStream in(&buffer);
        const bool read = XFontValue::Read(in, font);
        // Read's result and the state of the stream must agree, and this is checked for every read
        // that goes through the helper.
        EXPECT_EQ(read, !in.HasFailed());
        if (failed != nullptr) {
            *failed = in.HasFailed();
        }
        return font;
    }
};

TEST_F(XFontValueTest, FontIsStoredAsItsNativeDescription)
{
    const wxFont font(wxFontInfo(13).FaceName("DejaVu Sans").Bold().Italic().Underlined());
    ASSERT_TRUE(font.IsOk());
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    XFontValue::Write(out, font);
    const std::string stored(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length()));
    EXPECT_EQ(stored, LengthPrefixed(Describe(font)));

    // Starts as true, so the expectation below holds only if the helper really cleared it.
    bool failed = true;
    const wxFont read = ReadFrom(buffer.GetBuffer(), wxFont(), &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Describe(read), Describe(font));
    EXPECT_EQ(read.GetPointSize(), 13);
    EXPECT_EQ(read.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(read.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(read.GetUnderlined());
}

TEST_F(XFontValueTest, InvalidFontIsStoredAsTheEmptyString)
{
    XBuffer buffer;
    ASSERT_TRUE(buffer.Open(XIODevice::WriteOnly));
    XDataOutputStream out(&buffer);
    XFontValue::Write(out, wxFont());
    EXPECT_EQ(std::string(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length())), LengthPrefixed(""));
}

TEST_F(XFontValueTest, UnusableDescriptionGivesTheDefaultGuiFont)
{
    struct Case
    {
        const char* what;
        std::string stored;
        bool failed;
    };
    // `failed` separates a broken stream from a readable but useless description. "cut off" keeps
    // the four count bytes and "Sa" although the count promises 8 bytes, so the read fails. A
    // count of zero, with no closing zero after it, is still a successful read.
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
        const wxFont fromInvalid = ReadFrom(Raw(c.stored), wxFont(), &failed);
        EXPECT_EQ(failed, c.failed) << c.what;
        EXPECT_TRUE(fromInvalid.IsOk()) << c.what;
        EXPECT_EQ(Describe(fromInvalid), Describe(DefaultGuiFont())) << c.what;
        // After a failed read a usable font is kept; a description that was read but is unusable replaces it.
        const wxFont fromValid = ReadFrom(Raw(c.stored), valid);
        EXPECT_EQ(Describe(fromValid), c.failed ? Describe(valid) : Describe(DefaultGuiFont())) << c.what;
    }
}

TEST_F(XFontValueTest, DefaultIsTheDesktopGuiFont)
{
    ASSERT_TRUE(DefaultGuiFont().IsOk());
    EXPECT_EQ(Describe(XFontValue::Default()), Describe(DefaultGuiFont()));
}

// The stream is already marked as failed although its data is intact. Read must leave all 13 bytes
// (4 + 8 + 1) where they are and still turn the invalid font into a usable one.
TEST_F(XFontValueTest, ReadingFromAFailedStreamReadsNothing)
{
    const XByteArray stored = Raw(LengthPrefixed("Serif 23"));
    XBuffer buffer(stored);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    in.Reject();
    wxFont font;
    EXPECT_FALSE(XFontValue::Read(in, font));
    EXPECT_EQ(Describe(font), Describe(DefaultGuiFont()));
    EXPECT_EQ(buffer.BytesAvailable(), stored.Length());
}
