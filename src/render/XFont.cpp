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
    if (app == nullptr || !app->IsGUI()) {
        static const XFont plain([] {
            XString description;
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
    if (stored.IsEmpty() || !XString::IsUtf8(stored.CStr(), stored.Length())) {
        *this = Default();
        return;
    }
    description = stored;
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
    const bool bold = pango_font_description_get_weight(parsed) >= PANGO_WEIGHT_BOLD;
    pango_font_description_free(parsed);
    return bold;
}

bool XFont::IsItalic() const
{
    PangoFontDescription* parsed = Parse(*this);
    const bool italic = pango_font_description_get_style(parsed) != PANGO_STYLE_NORMAL;
    pango_font_description_free(parsed);
    return italic;
}

double XFont::GetPointSize() const
{
    PangoFontDescription* parsed = Parse(*this);
    const double size = double(pango_font_description_get_size(parsed)) / PANGO_SCALE;
    pango_font_description_free(parsed);
    return size;
}

XString XFont::GetFaceName() const
{
    PangoFontDescription* parsed = Parse(*this);
    const char* family = pango_font_description_get_family(parsed);
    const XString name(family != nullptr ? family : "");
    pango_font_description_free(parsed);
    return name;
}

wxFont XFont::ToToolkit() const
{
    wxNativeFontInfo info;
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
    XString stored;
    in.ReadString(stored);
    if (in.HasFailed()) {
        return false;
    }
    Set(stored);
    return true;
}
