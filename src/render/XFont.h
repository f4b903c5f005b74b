// A font as documents store it: a description in the toolkit's native form, which on this platform is Pango's
// own ("DejaVu Sans Bold 12"), led by "underlined" and "strikethrough" when the text has those. It stays a
// description until text is laid out (Pango reads it) or a control shows it (the toolkit makes its font from
// it), so documents are read, written and drawn with no window system, whichever fonts are installed. It sits in
// render beside the pens, fills and colours because the painters are the lowest layer that draws text. The one
// rule for the program's default font lives here too.
#pragma once

#include <wx/font.h>

#include "core/XString.h"

class XDataInputStream;
class XDataOutputStream;

class XFont
{
public:
    // The default font (Default()).
    XFont();
    // As stored; an empty description, or one that is not UTF-8, stands for the default font.
    explicit XFont(const XString& description);
    // The font a toolkit font describes; an invalid one gives the default font.
    static XFont FromToolkit(const wxFont& font);
    // The desktop's GUI font (or, when the desktop names none that works, the toolkit's normal font) while the
    // window system runs; without it a plain sans-serif font of windowlessPointSize. Asked once, then kept.
    static XFont Default();

    // The point size of the default font without the window system.
    static constexpr int windowlessPointSize = 10;

    const XString& GetDescription() const { return description; }
    // The description without the underline and strikethrough words, which Pango would take for part of the
    // family name.
    XString GetPangoDescription() const;
    bool IsUnderlined() const { return underlined; }
    bool IsStrikethrough() const { return strikethrough; }
    bool IsBold() const;
    bool IsItalic() const;
    double GetPointSize() const;
    XString GetFaceName() const;
    // The toolkit's font, for controls; it needs the window system when the family is not installed.
    wxFont ToToolkit() const;

    bool operator==(const XFont& other) const { return description.IsEqual(other.description); }
    bool operator!=(const XFont& other) const { return !(*this == other); }

    // The description as a string.
    void Write(XDataOutputStream& out) const;
    // False when the stream has failed (now or before); the font is then left as it was.
    bool Read(XDataInputStream& in);

private:
    void Set(const XString& stored);

    XString description;  // never empty: a usable description
    bool underlined = false;
    bool strikethrough = false;
};
