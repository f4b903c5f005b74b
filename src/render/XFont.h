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
    // Pango's slants, in its numbering.
    enum Style
    {
        upright = 0,
        oblique = 1,
        italic = 2,
    };
    // Pango's weights: 400 normal, 700 bold.
    static constexpr int normalWeight = 400;
    static constexpr int boldWeight = 700;
    static constexpr int minWeight = 100;
    static constexpr int maxWeight = 1000;
    // Larger sizes would overflow Pango's fixed-point sizes.
    static constexpr double maxPointSize = 1 << 16;

    bool IsUnderlined() const { return underlined; }
    bool IsStrikethrough() const { return strikethrough; }
    bool IsBold() const;
    bool IsItalic() const;
    double GetPointSize() const;
    XString GetFaceName() const;
    int GetWeight() const;
    int GetStyle() const;

    // Setters for the style controls. One that would not change the font leaves the description byte for byte as
    // it was, and one given a value no font can have (a size outside 0 < size <= maxPointSize, a weight outside
    // minWeight to maxWeight, an unknown style, an empty face or one that is not UTF-8) does nothing. The others
    // keep the underline and strikethrough words as they are and rewrite the rest as Pango writes it.
    void SetPointSize(double size);
    void SetWeight(int weight);
    void SetStyle(int style);
    void SetUnderlined(bool value);
    void SetFaceName(const XString& face);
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
    // Keeps the underline and strikethrough words in front and replaces the Pango description after them.
    void SetPangoDescription(const XString& pango);

    XString description;  // never empty: a usable description
    bool underlined = false;
    bool strikethrough = false;
};
