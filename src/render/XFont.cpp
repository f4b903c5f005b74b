/*
 * Holds a font as one description string and derives the rest from it. Set takes in a stored
 * string and works out the underline and strikethrough flags from its leading words; size, weight,
 * slant and family are parsed by Pango anew at each query. Setters for those edit a parsed
 * description, turn it back into text and pass it through SetPangoDescription to Set, so text and
 * flags stay in step. Text that Set cannot use is replaced by the default font.
 */
#include "render/XFont.h"

#include <cstring>

#include <pango/pango.h>
#include <wx/app.h>
#include <wx/fontutil.h>
#include <wx/settings.h>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"

namespace {

// The words the toolkit puts before the Pango description for these two styles.
constexpr const char* underlinedWord = "underlined ";
constexpr const char* strikethroughWord = "strikethrough ";

// Moves `text` past `word` only on a match. The words end in a space, so a family such as
// "underlinedSans" is not taken for the underline word.
bool TakeWord(const char*& text, const char* word)
{
    const size_t length = std::strlen(word);
    if (std::strncmp(text, word, length) != 0) {
        return false;
    }
    text += length;
    return true;
}

// The Pango description of `font`, for reading its fields; the caller frees it.
PangoFontDescription* Parse(const XFont& font)
{
    return pango_font_description_from_string(font.GetPangoDescription().CStr());
}

// The words in front of the Pango description of `description`, as stored.
XString LeadingWords(const XString& description)
{
    const char* start = description.CStr();
    const char* text = start;
    // Accepts the words in either order and repeated: "underlined Sans 10" stops after 11
    // characters and gives "underlined ".
    while (TakeWord(text, underlinedWord) || TakeWord(text, strikethroughWord)) {
    }
    return XString(start, int(text - start));
}

// Pango's description of `parsed` as text; frees `parsed`.
XString Written(PangoFontDescription* parsed)
{
    // Pango allocates this text, and the caller must release it with g_free. `parsed` is freed
    // here as well, so setters must not use it after this call.
    char* text = pango_font_description_to_string(parsed);
    const XString written(text);
    g_free(text);
    pango_font_description_free(parsed);
    return written;
}

XString DescribeDesktopFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!font.IsOk()) {
        font = *wxNORMAL_FONT;
    }
    return XString::FromWx(font.GetNativeFontInfoDesc());
}

}  // namespace

XFont::XFont() : XFont(Default()) {}

XFont::XFont(const XString& stored)
{
    Set(stored);
}

XFont XFont::FromToolkit(const wxFont& font)
{
    return font.IsOk() ? XFont(XString::FromWx(font.GetNativeFontInfoDesc())) : Default();
}

XFont XFont::Default()
{
    // The desktop's font (and the toolkit's normal font, made from it) needs the window system; work without it
    // (a document read or exported with no display) gets the plain font the desktop's would usually be. Each is
    // asked once. Without the window system the application instance is no wxApp, so it is asked as the
    // console application it is (wxTheApp would cast it to a wxApp).
    const wxAppConsole* app = wxAppConsole::GetInstance();
    // The two branches keep separate statics, so a call made before the window system runs does
    // not fix the plain font for later calls.
    if (app == nullptr || !app->IsGUI()) {
        static const XFont plain([] {
            XString description;
            // Gives "Sans 10", which is neither empty nor invalid UTF-8, so Set accepts it and
            // does not come back to Default().
            description.Format("Sans %d", windowlessPointSize);
            return description;
        }());
        return plain;
    }
    static const XFont desktop(DescribeDesktopFont());
    return desktop;
}

void XFont::Set(const XString& stored)
{
    // Checked before anything is stored, because Pango expects UTF-8 text. The assignment replaces
    // the flags along with the description.
    if (stored.IsEmpty() || !XString::IsUtf8(stored.CStr(), stored.Length())) {
        *this = Default();
        return;
    }
    description = stored;
    // The flags are cleared first because the font may have held another description.
    // "strikethrough Sans 10" then sets only strikethrough and stops at "Sans"; the description
    // itself keeps the words.
    underlined = false;
    strikethrough = false;
    const char* text = stored.CStr();
    for (;;) {
        if (TakeWord(text, underlinedWord)) {
            underlined = true;
        } else if (TakeWord(text, strikethroughWord)) {
            strikethrough = true;
        } else {
            break;
        }
    }
}

XString XFont::GetPangoDescription() const
{
    const char* text = description.CStr();
    while (TakeWord(text, underlinedWord) || TakeWord(text, strikethroughWord)) {
    }
    return XString(text);
}

bool XFont::IsBold() const
{
    PangoFontDescription* parsed = Parse(*this);
    // Heavier weights count as bold too: 800 does, 600 does not.
    const bool bold = pango_font_description_get_weight(parsed) >= PANGO_WEIGHT_BOLD;
    pango_font_description_free(parsed);
    return bold;
}

bool XFont::IsItalic() const
{
    PangoFontDescription* parsed = Parse(*this);
    // Oblique counts as italic here; GetStyle tells the two apart.
    const bool italic = pango_font_description_get_style(parsed) != PANGO_STYLE_NORMAL;
    pango_font_description_free(parsed);
    return italic;
}

double XFont::GetPointSize() const
{
    PangoFontDescription* parsed = Parse(*this);
    // Pango counts sizes in units of 1/PANGO_SCALE point, so 12288 units give 12 points. A
    // description without a size gives 0.
    const double size = double(pango_font_description_get_size(parsed)) / PANGO_SCALE;
    pango_font_description_free(parsed);
    return size;
}

XString XFont::GetFaceName() const
{
    PangoFontDescription* parsed = Parse(*this);
    const char* family = pango_font_description_get_family(parsed);
    // Pango returns null when the description names no family. The name must be taken before
    // `parsed` is freed, since Pango owns the string.
    const XString name(family != nullptr ? family : "");
    pango_font_description_free(parsed);
    return name;
}

int XFont::GetWeight() const
{
    PangoFontDescription* parsed = Parse(*this);
    const int weight = pango_font_description_get_weight(parsed);
    pango_font_description_free(parsed);
    return weight;
}

int XFont::GetStyle() const
{
    PangoFontDescription* parsed = Parse(*this);
    const int style = pango_font_description_get_style(parsed);
    pango_font_description_free(parsed);
    return style;
}

void XFont::SetPointSize(double size)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(size > 0 && size <= maxPointSize) || size == GetPointSize()) {
        return;
    }
    PangoFontDescription* parsed = Parse(*this);
    // The conversion cuts off fractions of a unit: 10.5 points become exactly 10752 units, but
    // 10.3 become 10547 and read back slightly smaller.
    pango_font_description_set_size(parsed, int(size * PANGO_SCALE));
    SetPangoDescription(Written(parsed));
}

void XFont::SetWeight(int weight)
{
    if (weight < minWeight || weight > maxWeight || weight == GetWeight()) {
        return;
    }
    PangoFontDescription* parsed = Parse(*this);
    pango_font_description_set_weight(parsed, PangoWeight(weight));
    SetPangoDescription(Written(parsed));
}

void XFont::SetStyle(int style)
{
    if (style < upright || style > italic || style == GetStyle()) {
        return;
    }
    PangoFontDescription* parsed = Parse(*this);
    pango_font_description_set_style(parsed, PangoStyle(style));
    SetPangoDescription(Written(parsed));
}

void XFont::SetUnderlined(bool value)
{
    if (value == underlined) {
        return;
    }
    if (value) {
        XString stored(underlinedWord);
        stored.Append(description);
        // Set finds the new word in front and raises the flag: "strikethrough Sans 10" becomes
        // "underlined strikethrough Sans 10".
        Set(stored);
        return;
    }
    // Only the leading words are searched: a family may be called "underlined" too.
    const char* text = description.CStr();
    // Collects the text without its underline words, repeated ones included, as a single one left
    // behind would make Set raise the flag again. "strikethrough underlined Sans 10" becomes
    // "strikethrough Sans 10".
    XString kept;
    for (;;) {
        if (TakeWord(text, underlinedWord)) {
            continue;
        }
        if (TakeWord(text, strikethroughWord)) {
            kept.Append(strikethroughWord);
            continue;
        }
        break;
    }
    kept.Append(text);
    Set(kept);
}

void XFont::SetFaceName(const XString& face)
{
    if (face.IsEmpty() || !XString::IsUtf8(face.CStr(), face.Length()) || face == GetFaceName()) {
        return;
    }
    PangoFontDescription* parsed = Parse(*this);
    // Pango makes its own copy of the family name, so `face` need not outlive the call.
    pango_font_description_set_family(parsed, face.CStr());
    SetPangoDescription(Written(parsed));
}

void XFont::SetPangoDescription(const XString& pango)
{
    // The words must be read from the old description before Set overwrites it.
    XString stored = LeadingWords(description);
    stored.Append(pango);
    Set(stored);
}

wxFont XFont::ToToolkit() const
{
    wxNativeFontInfo info;
    // The whole description is passed, leading words included, so that the toolkit's font gets the
    // underline and strikethrough too.
    if (!info.FromString(wxString::FromUTF8(description.CStr()))) {
        return Default().ToToolkit();
    }
    const wxFont font(info);
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

void XFont::Write(XDataOutputStream& out) const
{
    out.WriteString(description);
}

bool XFont::Read(XDataInputStream& in)
{
    // Read into a local string, so a failed stream leaves the font untouched. An empty or
    // non-UTF-8 string from a working stream still returns true and gives the default font.
    XString stored;
    in.ReadString(stored);
    if (in.HasFailed()) {
        return false;
    }
    Set(stored);
    return true;
}
