/*
 * Turns stored bytes into UTF-8 text in up to three attempts: the strict UTF-8 check, then
 * GB18030, then XString's own wide conversion. UTF-8 has to be tried first, because many UTF-8
 * sequences are also valid GB18030 and would decode to the wrong characters.
 */
#include "figures/XLegacyText.h"

#include <cstdlib>

#include <wx/strconv.h>
#include <wx/string.h>

#include "core/XDataInputStream.h"

namespace {

// Length of the UTF-8 sequence starting at `bytes` (at most `left` bytes), or 0 when it is not valid.
int SequenceLength(const unsigned char* bytes, int left)
{
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; 80 to BF are
    // continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;  // overlong below U+0800
        } else if (lead == 0xED) {
            high = 0x9F;  // surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;  // overlong below U+10000
        } else if (lead == 0xF4) {
            high = 0x8F;  // beyond U+10FFFF
        }
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read. E4 B8 AD passes: length 3, B8 lies within 80 to BF, and so does
    // AD in the loop below.
    if (length > left || bytes[1] < low || bytes[1] > high) {
        return 0;
    }
    for (int i = 2; i < length; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool XLegacyText::IsUtf8(const char* bytes, int len)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    for (int i = 0; i < len;) {
        const int length = SequenceLength(data + i, len - i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

XString XLegacyText::ToUtf8(const XString& text)
{
    if (IsUtf8(text.CStr(), text.Length())) {
        return text;
    }
    static const wxCSConv gb18030("GB18030");
    if (gb18030.IsOk()) {
        size_t wideLength = 0;
        const wxWCharBuffer wide = gb18030.cMB2WC(text.CStr(), size_t(text.Length()), &wideLength);
        // A null buffer means the bytes are not GB18030; control then falls to the last
        // conversion.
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
    if (bytes != nullptr) {
        text = ToUtf8(XString(bytes));
        std::free(bytes);
    }
    return in;
}
