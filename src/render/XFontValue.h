// The font as a style value: the one rule for the default font of the program (figure text, tab labels, fonts
// read back unusable) and the stored form of a figure's text font. It sits in render beside the pens, fills and
// colours because painters are the lowest layer that draws text; the core streams keep to values that need no
// toolkit font.
#pragma once

#include <wx/font.h>

class XDataInputStream;
class XDataOutputStream;

class XFontValue
{
public:
    XFontValue() = delete;

    // The point size of the default font without the window system.
    static constexpr int windowlessPointSize = 10;

    // The desktop's GUI font, or the toolkit's normal font when the desktop names none that works; without the
    // window system a plain sans-serif font of windowlessPointSize. Fonts exist only while the toolkit runs, so
    // callers ask for it when they need it instead of keeping it from start-up.
    static wxFont Default();

    // The toolkit's native font description as a C string (an invalid font writes the empty string).
    static void Write(XDataOutputStream& out, const wxFont& font);
    // Sets `font` from a stored description. An empty or unusable description gives Default(); after a failure
    // a valid `font` is left unchanged and an invalid one becomes Default(), so the caller never ends up with an
    // invalid font. False when the stream has failed (now or before).
    static bool Read(XDataInputStream& in, wxFont& font);
};
