// Text read from documents and shape files: kept as it is when it is UTF-8, otherwise decoded as GB18030 (files
// written on systems with the Chinese code page hold GBK) and converted to UTF-8. Figure and layer readers use it
// for names, tooltips and texts.
#pragma once

#include "core/XString.h"

class XDataInputStream;

class XLegacyText
{
public:
    XLegacyText() = delete;

    // Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
    static bool IsUtf8(const char* bytes, int len);
    // `text` when it is UTF-8; otherwise its GB18030 reading, or, for bytes that are not GB18030 either, the
    // text with each unreadable byte replaced by U+FFFD.
    static XString ToUtf8(const XString& text);
    // A stored string, decoded as above; a stored length of 0 leaves `text` unchanged, as the stream does.
    static XDataInputStream& ReadText(XDataInputStream& in, XString& text);
};
