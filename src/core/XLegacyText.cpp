/*
 * Converts stored text to UTF-8, trying the strictest reading first: valid UTF-8 passes unchanged,
 * then GB18030 is tried, then a per-byte fallback. ReadText applies this to strings taken from a
 * stream.
 */
#include "core/XLegacyText.h"

#include <cstdlib>

#include <wx/strconv.h>
#include <wx/string.h>

#include "core/XDataInputStream.h"

XString XLegacyText::ToUtf8(const XString& text)
{
    if (XString::IsUtf8(text.CStr(), text.Length())) {
        return text;
    }
    static const wxCSConv gb18030("GB18030");
    if (gb18030.IsOk()) {
        size_t wideLength = 0;
        const wxWCharBuffer wide = gb18030.cMB2WC(text.CStr(), size_t(text.Length()), &wideLength);
        // A null buffer means the conversion failed, which leads to the fallback below.
        if (wide.data() != nullptr) {
            return XString::FromWx(wxString(wide.data(), wideLength));
        }
    }
    return XString::FromWx(text.ToWx());
}

XDataInputStream& XLegacyText::ReadText(XDataInputStream& in, XString& text)
{
    char* bytes = nullptr;
    in.ReadCString(bytes);
    // Still null when the stream delivered no string; otherwise the buffer is owned here and must
    // be freed.
    if (bytes != nullptr) {
        text = ToUtf8(XString(bytes));
        std::free(bytes);
    }
    return in;
}
