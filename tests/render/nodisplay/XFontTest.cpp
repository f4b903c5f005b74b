// Fonts as stored descriptions, read and written with no window system, whichever fonts are installed.
#include "render/XFont.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Passes the length along with the data, because the stored form contains zero bytes: the prefix
// for "Sans 10" starts with three of them, and a plain C string would end there.
XByteArray Raw(const std::string& bytes)
{
    return XByteArray(bytes.data(), int(bytes.size()));
}

// Builds the expected stored form by hand: a four-byte length, highest byte first, then the text
// and a closing zero that the length counts. "Sans 10" has 7 characters, so it gives 00 00 00 08
// and 12 bytes in all. An empty text still gives length 1 and one zero, unlike the bare length 0
// that a later test feeds in.
std::string LengthPrefixed(const std::string& text)
{
    const size_t n = text.size() + 1;
    std::string bytes = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    bytes += text;
    bytes += '\0';
    return bytes;
}

// Reads a font from `bytes` into `font`; `failed` tells whether the stream failed.
XFont ReadFrom(const XByteArray& bytes, XFont font, bool* failed = nullptr)
{
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    // `font` is the caller's font by value, so what is returned shows whether Read replaced it or
    // left it alone. The next check holds Read's result to the state of the stream for every test
    // that comes through here.
    const bool read = font.Read(in);
    EXPECT_EQ(read, !in.HasFailed());
    if (failed != nullptr) {
        *failed = in.HasFailed();
    }
    return font;
}

// The counterpart of ReadFrom. The string is built from pointer and length, since the written
// bytes include zeros.
std::string Stored(const XFont& font)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    font.Write(out);
    return std::string(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length()));
}

}  // namespace

TEST(XFont, WithoutTheWindowSystemTheDefaultIsPlainSansOfTenPoints)
{
    EXPECT_EQ(XString("Sans 10"), XFont::Default().GetDescription());
    // A font made without arguments must equal Default(), and tests below lean on this when they
    // compare an untouched font with the default.
    EXPECT_EQ(XFont::Default(), XFont());
}

TEST(XFont, ADescriptionIsStoredAndReadBackAsItWas)
{
    const char* const descriptions[] = {
        "DejaVu Sans Bold Italic 13",
        "underlined Serif 9",
        "strikethrough underlined Sans Bold 10",
        // A family this machine does not have: kept as stored, never looked up.
        "Nonexistent Family 10",
        "DejaVu Sans 10000000px",
        "平面图字体 12",
    };
    for (const char* description : descriptions) {
        const XFont font{XString(description)};
        // Comparing the bytes pins the format itself. Reading back alone would also pass if Write
        // and Read shared the same mistake.
        EXPECT_EQ(LengthPrefixed(description), Stored(font)) << description;
        // Starts as true so that the check below passes only if ReadFrom really cleared it. The
        // font read into is the default, which none of the descriptions equals, so a Read that
        // changed nothing would show too.
        bool failed = true;
        const XFont read = ReadFrom(Raw(Stored(font)), XFont(), &failed);
        EXPECT_FALSE(failed) << description;
        EXPECT_EQ(font, read) << description;
    }
}

TEST(XFont, TheStylesComeFromTheDescription)
{
    struct Case
    {
        const char* description;
        bool bold;
        bool italic;
        bool underlined;
        bool strikethrough;
        double points;
        const char* face;
        const char* pango;
    };
    // Oblique counts as italic and Heavy as bold. The decoration words may lead in either order,
    // and they belong to neither the face name nor the description meant for Pango.
    const Case cases[] = {
        {"Sans 10", false, false, false, false, 10, "Sans", "Sans 10"},
        {"DejaVu Sans Bold Italic 13", true, true, false, false, 13, "DejaVu Sans", "DejaVu Sans Bold Italic 13"},
        {"underlined Serif Oblique 9.5", false, true, true, false, 9.5, "Serif", "Serif Oblique 9.5"},
        {"strikethrough underlined Sans Heavy 20", true, false, true, true, 20, "Sans",
         "Sans Heavy 20"},
        {"underlined strikethrough Mono 8", false, false, true, true, 8, "Mono", "Mono 8"},
    };
    for (const Case& c : cases) {
        const XFont font{XString(c.description)};
        EXPECT_EQ(c.bold, font.IsBold()) << c.description;
        EXPECT_EQ(c.italic, font.IsItalic()) << c.description;
        EXPECT_EQ(c.underlined, font.IsUnderlined()) << c.description;
        EXPECT_EQ(c.strikethrough, font.IsStrikethrough()) << c.description;
        EXPECT_DOUBLE_EQ(c.points, font.GetPointSize()) << c.description;
        EXPECT_EQ(XString(c.face), font.GetFaceName()) << c.description;
        EXPECT_EQ(XString(c.pango), font.GetPangoDescription()) << c.description;
    }
}

// Two outcomes are kept apart: a string that was read whole but describes no font gives the
// default with the stream intact, while a stream that breaks off leaves the font as it was.
TEST(XFont, AnUnusableDescriptionGivesTheDefaultAndAFailedReadKeepsTheFont)
{
    struct Case
    {
        const char* what;
        std::string stored;
        bool failed;
    };
    // The cut-off case keeps 6 of 12 bytes: the prefix still promises 8, but only "Sa" follows.
    // Four FF bytes read as a signed number are -1.
    const Case cases[] = {
        {"empty description", LengthPrefixed(""), false},
        {"no string at all", std::string(4, '\0'), false},
        {"not UTF-8", LengthPrefixed("\xFF\xFE\xFD"), false},
        {"cut off", LengthPrefixed("Sans 10").substr(0, 6), true},
        {"negative length", std::string(4, '\xFF'), true},
    };
    // Differs from the default on purpose, so a font that was kept can be told from one that was
    // reset.
    const XFont serif{XString("DejaVu Serif 17")};
    for (const Case& c : cases) {
        bool failed = false;
        const XFont read = ReadFrom(Raw(c.stored), serif, &failed);
        EXPECT_EQ(c.failed, failed) << c.what;
        EXPECT_EQ(c.failed ? serif : XFont::Default(), read) << c.what;
    }
    EXPECT_EQ(XFont::Default(), XFont(XString()));
}

TEST(XFont, ReadingFromAFailedStreamReadsNothing)
{
    const XByteArray stored = Raw(LengthPrefixed("Serif 23"));
    XBuffer buffer(stored);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    // The stream is in its failed state before the first read, although the buffer holds a valid
    // font.
    in.Reject();
    XFont font;
    EXPECT_FALSE(font.Read(in));
    EXPECT_EQ(XFont::Default(), font);
    // Nothing may be consumed: all 13 bytes, 4 of length and 9 of text with its zero, must still
    // be waiting.
    EXPECT_EQ(buffer.BytesAvailable(), stored.Length());
}

TEST(XFont, TheSettersChangeOnePartAndKeepTheLeadingWords)
{
    struct Case
    {
        const char* description;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(XFont&);
        const char* after;
    };
    // The rows with three spaces make a rewrite visible: if a setter rebuilt the description
    // without need, Pango would write it with single spaces and the comparison would fail.
    const Case cases[] = {
        {"Sans 10", [](XFont& f) { f.SetPointSize(12); }, "Sans 12"},
        {"strikethrough underlined Serif Bold 9", [](XFont& f) { f.SetPointSize(14); },
         "strikethrough underlined Serif Bold 14"},
        {"Sans 10", [](XFont& f) { f.SetWeight(XFont::boldWeight); }, "Sans Bold 10"},
        {"Sans Bold Italic 10", [](XFont& f) { f.SetWeight(XFont::normalWeight); }, "Sans Italic 10"},
        {"Sans 10", [](XFont& f) { f.SetStyle(XFont::italic); }, "Sans Italic 10"},
        {"Sans Oblique 10", [](XFont& f) { f.SetStyle(XFont::upright); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetUnderlined(true); }, "underlined Sans 10"},
        {"strikethrough underlined Sans 10", [](XFont& f) { f.SetUnderlined(false); }, "strikethrough Sans 10"},
        {"underlined Sans 10", [](XFont& f) { f.SetFaceName(XString("DejaVu Serif")); },
         "underlined DejaVu Serif 10"},
        // A value the font already has leaves the description as stored, however Pango would write it.
        {"Sans   bold 10", [](XFont& f) { f.SetWeight(XFont::boldWeight); }, "Sans   bold 10"},
        {"Sans   10", [](XFont& f) { f.SetPointSize(10); }, "Sans   10"},
        {"Sans   10", [](XFont& f) { f.SetFaceName(XString("Sans")); }, "Sans   10"},
        {"Sans   10", [](XFont& f) { f.SetUnderlined(false); }, "Sans   10"},
        // Values no font can have change nothing.
        {"Sans 10", [](XFont& f) { f.SetPointSize(0); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetPointSize(XFont::maxPointSize * 2); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetWeight(XFont::maxWeight + 1); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetWeight(-700); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetStyle(3); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetFaceName(XString()); }, "Sans 10"},
        {"Sans 10", [](XFont& f) { f.SetFaceName(XString("\xFF\xFE")); }, "Sans 10"},
    };
    for (const Case& c : cases) {
        XFont font{XString(c.description)};
        c.change(font);
        // The whole description is compared, so a setter that disturbs another part, such as the
        // leading words, fails as well.
        EXPECT_EQ(XString(c.after), font.GetDescription()) << c.description << " -> " << c.after;
    }
    XFont font{XString("Sans Bold Italic 10")};
    EXPECT_EQ(font.GetWeight(), XFont::boldWeight);
    EXPECT_EQ(font.GetStyle(), XFont::italic);
}
