// Text read from documents and shape files: kept as it is when it is UTF-8, otherwise decoded as GB18030 (files
// written on systems with the Chinese code page hold GBK) and converted to UTF-8. Readers of every layer use it
// for stored names, tooltips and texts (figures, layers, drawings, pages, the project's printer), so it lives in
// core beside XString, whose UTF-8 check it shares, and the streams.
#pragma once

#include "core/XString.h"

class XDataInputStream;

class XLegacyText
{
public:
    XLegacyText() = delete;

    // `text` when it is UTF-8 (XString::IsUtf8); otherwise its GB18030 reading, or, for bytes that are not
    // GB18030 either, the text with each unreadable byte replaced by U+FFFD.
    static XString ToUtf8(const XString& text);
    // A stored string, decoded as above; a stored length of 0 leaves `text` unchanged, as the stream does.
    static XDataInputStream& ReadText(XDataInputStream& in, XString& text);
};
