// Text laid out, measured and drawn by Pango in a process with no display: line breaks, fonts, damaged bytes,
// placement in a box, and the same lines on an image and in a PDF.
#include "render/XTextLayout.h"

#include "core/XString.h"
#include "render/XFont.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>
#include <wx/app.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// The test program is linked with --wrap=pango_layout_new: every layout Pango makes, for the class under test
// too, passes through here and is counted, so nothing in the class is opened up for the tests.
namespace {
// Grows through the whole run and is not reset, so a test notes the value before a call and
// compares the difference.
int layoutsMade = 0;
}  // namespace

extern "C" {
// With --wrap the linker sends calls of pango_layout_new to the __wrap_ function and resolves the
// __real_ name to Pango's own. Both need C linkage, or their mangled names would not match what
// the linker looks for.
PangoLayout* __real_pango_layout_new(PangoContext* context);
PangoLayout* __wrap_pango_layout_new(PangoContext* context)
{
    ++layoutsMade;
    return __real_pango_layout_new(context);
}
}

namespace {

// Left and top are 0, so they are the absence of the other bits. One horizontal and one vertical
// value are joined with |, as in alignCentre | alignMiddle.
constexpr int alignLeft = 0;
constexpr int alignCentre = 0x100;
constexpr int alignRight = 0x200;
constexpr int alignTop = 0;
constexpr int alignBottom = 0x400;
constexpr int alignMiddle = 0x800;

XFont FontFrom(const char* description)
{
    return XFont(XString(description));
}

// Every character has the same advance in this font, which lets the wrapping test give its widths
// in characters.
XFont MonoFont()
{
    return FontFrom("DejaVu Sans Mono 10");
}

// The advance of one character of MonoFont.
double MonoCharWidth()
{
    XTextLayout one;
    // Width 0 and no wrapping keep any box out of the measurement.
    one.Update("M", MonoFont(), 0, alignLeft, true);
    return one.GetWidth();
}

// The separator goes between lines and not after the last. With an empty one the result can be
// compared with the source text, because a wrapped line keeps the space it was broken after.
std::string Joined(const std::vector<XString>& lines, const char* separator)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i ? separator : "");
        text += lines[i].CStr();
    }
    return text;
}

// Standard strings compare directly with the literals in the tables and print readably when a
// check fails.
std::vector<std::string> Strings(const std::vector<XString>& lines)
{
    std::vector<std::string> strings;
    for (const XString& line : lines) {
        strings.emplace_back(line.CStr());
    }
    return strings;
}

// White image with the layout drawn in black, placed in `box`.
struct Picture
{
    // `cr` is created from `surface`, which works because `surface` is declared first and members
    // are initialised in that order. Black stays set as the source colour for the drawing that
    // follows.
    Picture(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr(cairo_create(surface))
    {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    ~Picture()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would hold the same two pointers, and both destructors would release them.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The caller must keep x and y inside the image, as nothing is checked here.
    bool IsInk(int x, int y) const
    {
        // Cairo may still hold back drawing, so it is flushed before the memory is read directly.
        // Rows lie a stride apart, which can be more than four bytes times the width.
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        // RGB24 keeps each pixel as a 32-bit number in native byte order, so reading it whole puts
        // blue in the low byte on any machine.
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        return (pixel & 0xFF) < 160;  // the blue channel: dark enough to be text, not a faint antialiased edge
    }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    int CountInk() const
    {
        int count = 0;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                count += IsInk(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    cairo_surface_t* surface;  // owned
    cairo_t* cr;  // owned
};

// Ink extents of rows [top, bottom): false when the rows hold no ink.
bool InkColumns(const Picture& picture, int top, int bottom, int& left, int& right)
{
    // The bounds start crossed, so the first dark pixel sets both. Without ink `right` stays -1,
    // which is what the result is taken from.
    left = picture.Width();
    right = -1;
    // Rows outside the picture are skipped, so a caller may pass a range that reaches over its
    // edges.
    for (int y = std::max(0, top); y < std::min(bottom, picture.Height()); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.IsInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= 0;
}

// Whitespace runs become one space and the ends are trimmed, as text read back from a PDF spaces words its own way.
std::string Squeezed(const std::string& text)
{
    // A space is added only after something else, which drops leading ones as well: "  a \t b "
    // becomes "a b". A line holding nothing but a form feed, which pdftotext puts after a page,
    // comes out empty.
    std::string squeezed;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\f' || c == '\r';
        if (space) {
            if (!squeezed.empty() && squeezed.back() != ' ') {
                squeezed += ' ';
            }
        } else {
            squeezed += c;
        }
    }
    while (!squeezed.empty() && squeezed.back() == ' ') {
        squeezed.pop_back();
    }
    return squeezed;
}

TEST(TextLayout, RunsWithoutTheWindowSystem)
{
    // These are preconditions rather than results: with a display or a GUI application present,
    // the checks below would prove nothing. GetInstance is null when no application object exists,
    // and that is accepted.
    ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
    ASSERT_FALSE(wxAppConsole::GetInstance() != nullptr && wxAppConsole::GetInstance()->IsGUI());
    XTextLayout layout;
    // The width of 100 is meant to be too narrow for the sentence, so wrapping has to work without
    // a display too.
    layout.Update("Plan of the ground floor", XFont::Default(), 100, alignCentre, false);
    EXPECT_FALSE(layout.IsEmpty());
    EXPECT_GT(layout.GetLines().size(), 1u);
    EXPECT_GT(layout.GetWidth(), 0);
    EXPECT_GT(layout.GetHeight(), 0);
}

TEST(TextLayout, WrapsWordsWhereTheyFitAndCharactersWhereAWordDoesNot)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        const char* text;
        double widthInChars;  // multiplied by the character width of the monospaced font, except NaN and infinity
        bool noWrap;
        std::vector<std::string> lines;
    };
    // Widths end in half a character so that rounding cannot decide a break: 8.5 holds the 8
    // characters of "one two " but not the next word. At 4.5, "abcdefgh" does not fit even on its
    // own line and is cut after every fourth character. The space at a break stays on its line,
    // while a line feed belongs to no line.
    const Case cases[] = {
        {"one character wide", "ABCD", 1.5, false, {"A", "B", "C", "D"}},
        {"words", "one two three", 8.5, false, {"one two ", "three"}},
        {"a word wider than the box", "hi abcdefgh", 4.5, false, {"hi ", "abcd", "efgh"}},
        {"line feeds", "one\ntwo", 100, false, {"one", "two"}},
        {"an empty line", "ab\n\ncd", 100, false, {"ab", "", "cd"}},
        {"a final line feed", "ab\n", 100, false, {"ab", ""}},
        {"line feeds and wrapping", "one two\nthree four", 5.5, false, {"one ", "two", "three ", "four"}},
        {"no wrapping", "one two three", 3.5, true, {"one two three"}},
        {"no wrapping keeps line feeds", "one two\nthree", 3.5, true, {"one two", "three"}},
        {"width 0", "one two\nthree", 0, false, {"one two", "three"}},
        {"negative width", "one two three", -4, false, {"one two three"}},
        {"width NaN", "one two three", nan, false, {"one two three"}},
        {"infinite width", "one two three", infinity, false, {"one two three"}},
        {"a width no text reaches", "one two three", 1e12, false, {"one two three"}},
    };
    const double charWidth = MonoCharWidth();
    // A character width of 0 would turn the finite widths into 0, which means no limit, and the
    // table would test something else.
    ASSERT_GT(charWidth, 1);
    for (const Case& c : cases) {
        XTextLayout layout;
        // NaN, infinity, 0 and negative widths keep their nature when multiplied, so they reach
        // Update as the table means them.
        layout.Update(c.text, MonoFont(), c.widthInChars * charWidth, alignLeft, c.noWrap);
        EXPECT_EQ(Strings(layout.GetLines()), c.lines) << c.name;
    }
}

TEST(TextLayout, StylesChangeTheSizeAsExpected)
{
    struct Case
    {
        const char* name;
        const char* font;
        // Underline and strikethrough have ratios of exactly 1: a decoration adds ink but must not
        // change the measured size.
        double minWidthRatio, maxWidthRatio;  // against the plain font
        double minHeightRatio, maxHeightRatio;
        bool moreInk;
    };
    // A serif font, so that a style read as part of the family name would fall back to another font and show.
    const Case cases[] = {
        {"bold", "DejaVu Serif Bold 12", 1.03, 1.5, 0.95, 1.05, true},
        {"italic", "DejaVu Serif Italic 12", 0.8, 1.2, 0.95, 1.05, false},
        {"underline", "underlined DejaVu Serif 12", 1, 1, 1, 1, true},
        {"strikethrough", "strikethrough DejaVu Serif 12", 1, 1, 1, 1, true},
        {"double size", "DejaVu Serif 24", 1.8, 2.2, 1.8, 2.2, true},
    };
    const char* text = "Quarterly figures";
    XTextLayout plain;
    plain.Update(text, FontFrom("DejaVu Serif 12"), 0, alignLeft, true);
    // Every style is drawn into the same box on a picture of the same size, so ink counts and
    // bytes can be compared one to one.
    const XRect box(5, 5, 400, 80);
    Picture plainPicture(420, 100);
    plain.Draw(plainPicture.cr, box);
    for (const Case& c : cases) {
        const XFont font = FontFrom(c.font);
        XTextLayout styled;
        styled.Update(text, font, 0, alignLeft, true);
        EXPECT_EQ(styled.GetLines(), plain.GetLines()) << c.name;
        const double widthRatio = styled.GetWidth() / plain.GetWidth();
        const double heightRatio = styled.GetHeight() / plain.GetHeight();
        EXPECT_GE(widthRatio, c.minWidthRatio) << c.name;
        EXPECT_LE(widthRatio, c.maxWidthRatio) << c.name;
        EXPECT_GE(heightRatio, c.minHeightRatio) << c.name;
        EXPECT_LE(heightRatio, c.maxHeightRatio) << c.name;

        Picture picture(420, 100);
        styled.Draw(picture.cr, box);
        const int ink = picture.CountInk();
        if (c.moreInk) {
            // The margin of 20 pixels keeps a small difference in antialiasing from passing as a
            // bolder or decorated text.
            EXPECT_GT(ink, plainPicture.CountInk() + 20) << c.name;
        } else {
            // Slanted letters may have more or less ink than upright ones, so here the pixels only
            // have to differ. The 100 is the picture height in rows. Both surfaces are flushed by
            // now: `picture` by CountInk just above, `plainPicture` by the bold case, which comes
            // first.
            EXPECT_NE(0, std::memcmp(cairo_image_surface_get_data(picture.surface),
                                     cairo_image_surface_get_data(plainPicture.surface),
                                     size_t(cairo_image_surface_get_stride(picture.surface)) * 100))
                << c.name << " draws as the plain font";
        }
    }
}

TEST(TextLayout, FontSizesAreKeptSane)
{
    struct Case
    {
        const char* font;
        double minHeight, maxHeight;  // in pixels
    };
    // 1000 points are 1333 pixels at 96 dpi; a line is a little taller than its font size.
    const Case cases[] = {
        {"DejaVu Sans 100000", 1000, 3000},
        {"DejaVu Sans 1001", 1000, 3000},
        {"DejaVu Sans 1000000", 1000, 3000},
        {"DejaVu Sans 0.01", 0.5, 5},
        {"DejaVu Sans 1", 0.5, 5},
    };
    for (const Case& c : cases) {
        XTextLayout layout;
        layout.Update("Aa", FontFrom(c.font), 0, alignLeft, true);
        EXPECT_GE(layout.GetHeight(), c.minHeight) << c.font;
        EXPECT_LE(layout.GetHeight(), c.maxHeight) << c.font;
    }
}

// The default is laid out alongside, so the test holds whatever size the installed fonts give it.
TEST(TextLayout, AnEmptyFontDescriptionLaysOutInTheDefaultFont)
{
    XTextLayout invalid;
    invalid.Update("Legend", XFont(XString()), 0, alignLeft, true);
    XTextLayout standard;
    standard.Update("Legend", XFont::Default(), 0, alignLeft, true);
    EXPECT_EQ(Strings(invalid.GetLines()), std::vector<std::string>{"Legend"});
    EXPECT_GT(invalid.GetWidth(), 0);
    EXPECT_DOUBLE_EQ(invalid.GetWidth(), standard.GetWidth());
    EXPECT_DOUBLE_EQ(invalid.GetHeight(), standard.GetHeight());
}

TEST(TextLayout, ALongChineseLabelWrapsBetweenCharactersAndKeepsEveryByte)
{
    // 90 characters without a single space, so a line can only break between two characters. Each
    // takes three bytes in UTF-8.
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "平面图";
    }
    const double width = 200;
    XTextLayout layout;
    layout.Update(text.c_str(), XFont::Default(), width, alignLeft, false);
    const std::vector<XString> lines = layout.GetLines();
    EXPECT_GT(lines.size(), 3u);
    for (const XString& line : lines) {
        EXPECT_FALSE(line.IsEmpty());
        // A break inside a character would leave one or two of its bytes at the end of a line, and
        // the line would no longer be valid.
        EXPECT_TRUE(XString::IsUtf8(line.CStr(), line.Length())) << line.CStr();
        XTextLayout alone;
        // Each line is measured again by itself without wrapping, because the width of the whole
        // layout would not show which line is too wide. The 0.01 allows for rounding.
        alone.Update(line, XFont::Default(), 0, alignLeft, true);
        EXPECT_LE(alone.GetWidth(), width + 0.01) << line.CStr();
    }
    // Joined without a separator, the lines must give back the text byte for byte: nothing is lost
    // or added at a break.
    EXPECT_EQ(Joined(lines, ""), text);
}

TEST(TextLayout, MalformedUtf8StillLaysOut)
{
    // Different ways to be invalid: bytes that cannot start a character, a character cut after two
    // of its three bytes, "/" written in two bytes, a surrogate (D800) and a value one past the
    // last code point (110000).
    const char* texts[] = {
        "\xFF",
        "plan \xFF\xFE of the hall",
        "\x80\x80\x80",
        "cut at the end \xE5\xB9",
        "\xC0\xAF overlong",
        "\xED\xA0\x80 surrogate",
        "\xF4\x90\x80\x80 beyond the last code point",
        "\xBE\xD8\xD0\xCE in another encoding",
    };
    for (const char* bytes : texts) {
        const XString text(bytes);
        XTextLayout layout;
        layout.Update(text, XFont::Default(), 80, alignCentre, false);
        const std::vector<XString> lines = layout.GetLines();
        ASSERT_FALSE(lines.empty()) << bytes;
        for (const XString& line : lines) {
            EXPECT_TRUE(XString::IsUtf8(line.CStr(), line.Length())) << bytes;
        }
        // The lines must hold the same text that ToValidUtf8 makes, so the layout and the string
        // class repair damage alike.
        EXPECT_EQ(Joined(lines, ""), std::string(text.ToValidUtf8().CStr())) << bytes;
        // EF BF BD is the replacement character U+FFFD. Looking for it separately catches damaged
        // bytes that are silently dropped, which the comparison above would miss if ToValidUtf8
        // dropped them too.
        EXPECT_NE(std::string::npos, Joined(lines, "").find("\xEF\xBF\xBD")) << bytes;
        EXPECT_GT(layout.GetWidth(), 0) << bytes;
    }
}

// Update keeps its layout as long as text, font, wrapping, horizontal alignment and the width that
// wraps are the same. The vertical alignment only moves the finished block, so a change of it
// costs nothing.
TEST(TextLayout, LaysOutAgainOnlyWhenSomethingThatShapesTheLinesChanges)
{
    const XString text("alpha beta gamma");
    const XFont font = FontFrom("DejaVu Sans 10");
    const double width = 60;
    const int align = alignCentre | alignMiddle;
    struct Case
    {
        const char* name;
        XString text;
        XFont font;
        double width;
        int align;
        bool noWrap;
        int layouts;  // made by the second Update
    };
    // Equal values in other objects must count as unchanged, so the comparison cannot rest on
    // identity. The horizontal alignment does count as a change, since it shifts the lines against
    // each other.
    const Case cases[] = {
        {"the same arguments", text, font, width, align, false, 0},
        {"the same text in another string", XString("alpha beta gamma"), font, width, align, false, 0},
        {"the same font as another object", text, FontFrom("DejaVu Sans 10"), width, align, false, 0},
        {"only the vertical alignment", text, font, width, alignCentre | alignBottom, false, 0},
        {"another text", XString("alpha beta delta"), font, width, align, false, 1},
        {"another size", text, FontFrom("DejaVu Sans 11"), width, align, false, 1},
        {"underlined", text, FontFrom("underlined DejaVu Sans 10"), width, align, false, 1},
        {"another width", text, font, width + 1, align, false, 1},
        {"another horizontal alignment", text, font, width, alignRight | alignMiddle, false, 1},
        {"no wrapping", text, font, width, align, true, 1},
        {"an empty text", XString(), font, width, align, false, 0},
    };
    for (const Case& c : cases) {
        XTextLayout layout;
        const int before = layoutsMade;
        layout.Update(text, font, width, align, false);
        // Each case starts with a new object, whose first Update must make exactly one layout.
        // This also shows that the counter sees the class at all; otherwise the zeros below would
        // mean nothing.
        EXPECT_EQ(1, layoutsMade - before) << c.name;
        const std::vector<XString> lines = layout.GetLines();
        layout.Update(c.text, c.font, c.width, c.align, c.noWrap);
        // The 1 taken off is the layout of the first Update.
        EXPECT_EQ(c.layouts, layoutsMade - before - 1) << c.name;
        // An empty text also makes no layout, but it leaves no lines, so it is kept out of the
        // comparison.
        if (c.layouts == 0 && !c.text.IsEmpty()) {
            EXPECT_EQ(lines, layout.GetLines()) << c.name;
        }
        // Repeating the second call never lays out again.
        const int afterSecond = layoutsMade;
        layout.Update(c.text, c.font, c.width, c.align, c.noWrap);
        EXPECT_EQ(afterSecond, layoutsMade) << c.name;
    }

    // Without wrapping the width shapes nothing.
    XTextLayout unwrapped;
    unwrapped.Update(text, font, 100, align, true);
    // Taken after the first Update, so only a layout made for the change from 100 to 300 would be
    // counted.
    const int before = layoutsMade;
    unwrapped.Update(text, font, 300, align, true);
    EXPECT_EQ(before, layoutsMade);
}

// An empty text has a place but no size. The middle of the box at (10, 20), 100 wide and 50 high,
// is (10 + 100 / 2, 20 + 50 / 2), which is the (60, 45) expected below.
TEST(TextLayout, AnEmptyTextMakesNoLayout)
{
    const int before = layoutsMade;
    XTextLayout layout;
    layout.Update("", XFont::Default(), 100, alignCentre | alignMiddle, false);
    EXPECT_EQ(before, layoutsMade);
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_TRUE(layout.GetLines().empty());
    EXPECT_EQ(0, layout.GetWidth());
    EXPECT_EQ(0, layout.GetHeight());
    // Placed at the aligned point, and nothing is drawn.
    EXPECT_TRUE(XRect(60, 45, 0, 0) == layout.Place(XRect(10, 20, 100, 50)));
    Picture picture(50, 50);
    layout.Draw(picture.cr, XRect(0, 0, 50, 50));
    EXPECT_EQ(0, picture.CountInk());

    // The second half goes from a text back to none: lines and sizes of the earlier text must not
    // remain.
    layout.Update("text", XFont::Default(), 100, alignCentre, false);
    EXPECT_FALSE(layout.IsEmpty());
    layout.Update("", XFont::Default(), 100, alignCentre, false);
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_EQ(0, layout.GetWidth());
}

// A copy shares no layout with its source and must not believe it has one. If it took over the
// arguments but not the layout, the next Update would see nothing changed and leave it empty.
TEST(TextLayout, ACopyStartsEmptyAndLaysItsTextOutAgain)
{
    const XFont font = FontFrom("DejaVu Sans 10");
    XTextLayout original;
    original.Update("Room 12", font, 80, alignCentre, false);

    XTextLayout copy(original);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(copy.GetLines().empty());
    const int before = layoutsMade;
    copy.Update("Room 12", font, 80, alignCentre, false);
    // Exactly one new layout, although the original already holds one for the same arguments.
    EXPECT_EQ(before + 1, layoutsMade);
    EXPECT_EQ(original.GetLines(), copy.GetLines());
    EXPECT_DOUBLE_EQ(original.GetWidth(), copy.GetWidth());

    XTextLayout assigned;
    // The target gets a text of its own first, so the assignment has something to discard.
    assigned.Update("Other", font, 80, alignCentre, false);
    assigned = original;
    EXPECT_TRUE(assigned.IsEmpty());
    const int beforeAssigned = layoutsMade;
    assigned.Update("Room 12", font, 80, alignCentre, false);
    EXPECT_EQ(beforeAssigned + 1, layoutsMade);
    EXPECT_EQ(original.GetLines(), assigned.GetLines());
    // The original keeps its own layout.
    EXPECT_FALSE(original.IsEmpty());
    EXPECT_EQ(Strings(original.GetLines()), std::vector<std::string>{"Room 12"});
}

struct Alignment
{
    const char* name;
    int align;
    // With a box 400 wide and a text 60 wide, 340 is free: a share of 0.5 puts the text 170 from
    // the left edge of the box, and 1 puts it 340 from there.
    double horizontal;  // share of the free width left of the text
    double vertical;  // share of the free height above it
};

// The order matters: the right-to-left test picks the left and right rows by index, 0 and 2.
const Alignment alignments[] = {
    {"top left", alignTop | alignLeft, 0, 0},
    {"top centre", alignTop | alignCentre, 0.5, 0},
    {"top right", alignTop | alignRight, 1, 0},
    {"middle left", alignMiddle | alignLeft, 0, 0.5},
    {"middle centre", alignMiddle | alignCentre, 0.5, 0.5},
    {"middle right", alignMiddle | alignRight, 1, 0.5},
    {"bottom left", alignBottom | alignLeft, 0, 1},
    {"bottom centre", alignBottom | alignCentre, 0.5, 1},
    {"bottom right", alignBottom | alignRight, 1, 1},
};

TEST(TextLayout, PlacesAShortTextInABigBoxForEveryAlignment)
{
    const XRect box(10, 20, 400, 300);
    for (const Alignment& a : alignments) {
        // Wrapped and unwrapped text must land in the same place, even though the width shapes the
        // lines only when wrapping.
        for (bool noWrap : {false, true}) {
            XTextLayout layout;
            layout.Update("Hi there", FontFrom("DejaVu Sans 12"), box.width, a.align, noWrap);
            const double w = layout.GetWidth();
            const double h = layout.GetHeight();
            // Guards against a layout of almost no size, for which the placement below could match
            // without showing anything.
            ASSERT_GT(w, 10);
            ASSERT_GT(h, 5);
            const XRect placed = layout.Place(box);
            const std::string name = std::string(a.name) + (noWrap ? ", not wrapped" : ", wrapped");
            // The free space is what the text leaves of the box, and the share decides how much of
            // it lies before the text.
            EXPECT_NEAR(placed.x, box.x + (box.width - w) * a.horizontal, 0.01) << name;
            EXPECT_NEAR(placed.y, box.y + (box.height - h) * a.vertical, 0.01) << name;
            EXPECT_NEAR(placed.width, w, 0.01) << name;
            EXPECT_NEAR(placed.height, h, 0.01) << name;
        }
    }
}

// By default Pango swaps left and right for a paragraph whose text runs right to left. The stored
// side must win here, so Hebrew aligned left stays at the left edge.
TEST(TextLayout, RightToLeftTextKeepsTheStoredSide)
{
    const XRect box(0, 0, 400, 100);
    // Only left and right are tried, since centred text would look the same with the sides
    // swapped.
    for (const Alignment& a : {alignments[0], alignments[2]}) {
        XTextLayout layout;
        layout.Update("שלום עולם", FontFrom("DejaVu Sans 12"), box.width, a.align, false);
        const XRect placed = layout.Place(box);
        EXPECT_NEAR(placed.x, (box.width - layout.GetWidth()) * a.horizontal, 0.01) << a.name;
    }
}

TEST(TextLayout, DrawsInsideThePlacedBoxWithEachLineAligned)
{
    const XRect box(30, 40, 500, 320);
    for (const Alignment& a : alignments) {
        for (bool noWrap : {false, true}) {
            const std::string name = std::string(a.name) + (noWrap ? ", not wrapped" : ", wrapped");
            XTextLayout layout;
            // The two lines differ clearly in length, so aligning them against each other gives
            // visibly different edges. The box is wide enough that neither wraps, as the check for
            // 2 lines confirms.
            layout.Update("Harbour\nmap of the north quay", FontFrom("DejaVu Sans 14"), box.width, a.align, noWrap);
            ASSERT_EQ(2u, layout.GetLines().size()) << name;
            const XRect placed = layout.Place(box);
            Picture picture(560, 400);
            layout.Draw(picture.cr, box);
            EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(picture.cr));
            // Draw must not leave a current point behind, or a line the caller adds next would
            // start from the text.
            EXPECT_FALSE(cairo_has_current_point(picture.cr));

            int left;
            int right;
            ASSERT_TRUE(InkColumns(picture, 0, picture.Height(), left, right)) << name;
            // InkColumns reports only columns, so the first and last rows with ink are found by
            // asking it about one row at a time.
            int top = picture.Height();
            int bottom = -1;
            for (int y = 0; y < picture.Height(); ++y) {
                int l;
                int r;
                if (InkColumns(picture, y, y + 1, l, r)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            // Pixels cover [x, x + 1): one pixel of antialiasing on each side.
            EXPECT_GE(left, placed.x - 1) << name;
            // `right` is the last dark pixel, so the ink ends at right + 1. The same holds for
            // `bottom`.
            EXPECT_LE(right + 1, placed.GetRight() + 1) << name;
            EXPECT_GE(top, placed.y - 1) << name;
            EXPECT_LE(bottom + 1, placed.GetBottom() + 1) << name;

            // Each line on its own side: the two lines are the two halves of the placed box.
            for (int line = 0; line < 2; ++line) {
                const int from = int(placed.y + placed.height * line / 2);
                const int to = int(placed.y + placed.height * (line + 1) / 2);
                ASSERT_TRUE(InkColumns(picture, from, to, left, right)) << name << ", line " << line;
                // The middle of the range from left to right + 1; for pixels 10 to 19 it is 15.
                const double inkCentre = (left + right + 1) / 2.0;
                if (a.horizontal == 0) {
                    // The tolerance of 2.5 pixels leaves room for antialiasing and for the small
                    // gap a letter keeps from the start of its own advance.
                    EXPECT_NEAR(left, placed.x, 2.5) << name << ", line " << line;
                } else if (a.horizontal == 1) {
                    EXPECT_NEAR(right + 1, placed.GetRight(), 2.5) << name << ", line " << line;
                } else {
                    EXPECT_NEAR(inkCentre, placed.x + placed.width / 2, 2.5) << name << ", line " << line;
                }
            }
        }
    }
}

// Line breaks must depend only on the arguments of Update, not on what is drawn to. The same
// layout goes to a scaled and turned image and to a PDF, and the lines are checked after each.
TEST(TextLayout, TheSameLinesOnAnImageAndInAPdf)
{
    const char* text = "Harbour master's office, ground floor plan with the north quay and the customs shed";
    const XFont font = FontFrom("DejaVu Sans 12");
    const XRect box(20, 30, 260, 200);
    XTextLayout layout;
    layout.Update(text, font, box.width, alignLeft, false);
    const std::vector<XString> lines = layout.GetLines();
    ASSERT_GT(lines.size(), 2u);
    const double width = layout.GetWidth();
    // Neither this layout nor one made after the drawing may have been laid out for the target.
    auto expectUnchanged = [&](const char* target) {
        // Two things could go wrong separately: drawing could lay this object out again, or it
        // could change something shared that a later layout picks up. The new object catches the
        // second.
        EXPECT_EQ(lines, layout.GetLines()) << target;
        XTextLayout after;
        after.Update(text, font, box.width, alignLeft, false);
        EXPECT_EQ(lines, after.GetLines()) << target;
        EXPECT_DOUBLE_EQ(width, after.GetWidth()) << target;
    };

    // On an image with twice as many device pixels, as on a high-resolution screen, zoomed and turned.
    Picture picture(300, 300);
    // The device scale, the zoom and the rotation all change the target's matrix, which Pango can
    // take into account when it is asked to adapt a layout to a context.
    cairo_surface_set_device_scale(picture.surface, 2, 2);
    cairo_scale(picture.cr, 1.37, 1.37);
    cairo_rotate(picture.cr, 0.3);
    layout.Draw(picture.cr, box);
    expectUnchanged("image");

    // A writable array rather than a literal, because mkdtemp puts the name it chose over the X
    // characters.
    char folder[] = "/tmp/quorel-text-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string pdfPath = std::string(folder) + "/text.pdf";
    const std::string textPath = std::string(folder) + "/text.txt";
    cairo_surface_t* pdf = cairo_pdf_surface_create(pdfPath.c_str(), 300, 300);
    cairo_t* cr = cairo_create(pdf);
    layout.Draw(cr, box);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(cr));
    cairo_destroy(cr);
    // Finishing writes the rest of the file, so it has to come before pdftotext reads it. The
    // status is asked for afterwards to include errors from that last write.
    cairo_surface_finish(pdf);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(pdf));
    cairo_surface_destroy(pdf);
    expectUnchanged("PDF");

    const std::string command = "pdftotext -layout '" + pdfPath + "' '" + textPath + "'";
    // The command runs through a shell, which is why the paths are quoted. ASSERT stops the test
    // here, as there would be no text to compare.
    ASSERT_EQ(0, std::system(command.c_str())) << "pdftotext (poppler-utils, installed by scripts/setup) failed";
    std::ifstream read(textPath);
    std::vector<std::string> readLines;
    std::string readLine;
    while (std::getline(read, readLine)) {
        readLine = Squeezed(readLine);
        // With -layout the page's empty space also appears as blank lines, which are not lines of
        // the text.
        if (!readLine.empty()) {
            readLines.push_back(readLine);
        }
    }
    std::vector<std::string> expected;
    for (const XString& line : lines) {
        // Squeezed as well, because a wrapped line still ends in the space it was broken after and
        // the PDF text may not.
        expected.push_back(Squeezed(line.CStr()));
    }
    EXPECT_EQ(expected, readLines);
    std::ostringstream all;
    for (const std::string& line : readLines) {
        all << line << '\n';
    }
    EXPECT_NE(std::string::npos, all.str().find("customs")) << all.str();

    EXPECT_EQ(0, std::system(("rm -rf '" + std::string(folder) + "'").c_str()));
}

}  // namespace
