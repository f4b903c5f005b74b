// Copy-on-write UTF-8 byte string used for names, texts and messages throughout the editor.
#pragma once

#include "core/XByteValue.h"
#include "core/XRcPtr.h"

class wxString;

class XString
{
public:
    // Shares the process-wide empty body (capacity 7).
    XString();
    // From zero-terminated bytes; null or "" gives the empty string.
    XString(const char* text);
    // From the first `len` bytes, stopping early at a zero byte (a string never holds one).
    XString(const char* bytes, int len);
    XString(const XString& other) = default;
    XString& operator=(const XString& other) = default;
    XString& operator=(const char* text);

    void Assign(const char* text);
    void Append(const XString& text);
    void Append(const char* text);
    // printf-style formatting; on a formatting error the string becomes empty and the result is false.
    bool Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    bool IsEqual(const XString& other) const;
    // A null argument compares as the empty string.
    bool IsEqual(const char* text) const;

    const char* CStr() const;
    // Pointer to byte `i`; callers keep `i` within [0, Length()].
    const char* At(int i) const;
    int Length() const;
    int Capacity() const;
    bool IsEmpty() const;

    // The text with every byte that is not part of valid UTF-8 replaced by U+FFFD; valid text comes back as
    // itself, sharing its bytes. For consumers that refuse or cut malformed UTF-8 (the toolkit, Pango).
    XString ToValidUtf8() const;
    // Toolkit text. Bytes that are not valid UTF-8 become U+FFFD instead of emptying the whole text.
    wxString ToWx() const;
    static XString FromWx(const wxString& text);

    // Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no cut sequence. The one UTF-8
    // check of the program: ToValidUtf8 and ToWx replace the bytes it refuses, XLegacyText decodes text it refuses.
    static bool IsUtf8(const char* bytes, int len);

private:
    const XByteValue* Body() const;

    XRcPtr<XByteValue> value;  // never null
};

bool operator==(const XString& a, const XString& b);
bool operator==(const XString& a, const char* b);
bool operator==(const char* a, const XString& b);
bool operator!=(const XString& a, const XString& b);
bool operator!=(const XString& a, const char* b);
bool operator!=(const char* a, const XString& b);
// Byte-wise order, so strings can be keys of ordered containers.
bool operator<(const XString& a, const XString& b);
