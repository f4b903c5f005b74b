/*
 * Stores text in a length-counted body behind a copy-on-write handle. Changing methods either
 * point the handle at another body or detach it before appending, while reading methods go
 * straight to the body and rely on the handle never being null. A single sequence checker decides
 * what is well-formed UTF-8, both for the strict test and for the repair that runs before toolkit
 * conversion.
 */
#include "core/XString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <wx/string.h>

namespace {

// Null or zero-length input gives the shared empty body instead of null, which keeps the string's
// handle non-null.
XByteValue* MakeBody(const char* bytes, int len)
{
    return (bytes == nullptr || len <= 0) ? XByteValue::Empty() : new XByteValue(bytes, len);
}

// Length of a well-formed UTF-8 sequence starting at p (at most `left` bytes available), or 0 when malformed.
int Utf8SequenceLength(const unsigned char* p, size_t left)
{
    if (left == 0) {
        return 0;
    }
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        return 1;
    }
    int size;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads C0 and C1 could only encode overlong forms, so they fall through to the 0 result, as
    // do stray continuation bytes 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) {
            low = 0xA0;  // overlong
        } else if (lead == 0xED) {
            high = 0x9F;  // surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) {
            low = 0x90;  // overlong
        } else if (lead == 0xF4) {
            high = 0x8F;  // beyond U+10FFFF
        }
    } else {
        return 0;
    }
    // The size test must come first, so that p[1] is read only when the whole sequence fits. The
    // second byte carries the narrowed range: E0 80 80 fails because 80 is below A0, while E0 A0
    // 80 gives 3.
    if (left < size_t(size) || p[1] < low || p[1] > high) {
        return 0;
    }
    for (int i = 2; i < size; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF) {
            return 0;
        }
    }
    return size;
}

}  // namespace

XString::XString() : value(XByteValue::Empty()) {}

XString::XString(const char* text) : value(MakeBody(text, text ? int(std::strlen(text)) : 0)) {}

// The scan is bounded by `len`, so `bytes` needs no terminating zero.
XString::XString(const char* bytes, int len)
    : value(MakeBody(bytes, bytes && len > 0 ? int(strnlen(bytes, size_t(len))) : 0))
{
}

XString& XString::operator=(const char* text)
{
    Assign(text);
    return *this;
}

void XString::Assign(const char* text)
{
    // The new body is made while the old one is still held, so `text` may point into this string.
    value.Reset(MakeBody(text, text ? int(std::strlen(text)) : 0));
}

void XString::Append(const XString& text)
{
    if (text.IsEmpty()) {
        return;
    }
    // Keeps the appended body alive even when `text` is this string.
    const XString source(text);
    // Appending "ab" to itself: `source` shares the body, the count of 2 makes Detach copy it, and
    // the copy grows to "abab" while the source bytes stay put. If the body is not shareable,
    // `source` is the copy instead.
    value.Detach()->Append(source.CStr(), source.Length());
}

void XString::Append(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return;
    }
    const size_t n = std::strlen(text);
    // Checked while still a size_t, before the cast to int; a text that is too long leaves the
    // string unchanged.
    if (n > size_t(XByteValue::maxLength)) {
        return;
    }
    value.Detach()->Append(text, int(n));
}

bool XString::Format(const char* fmt, ...)
{
    if (fmt == nullptr || *fmt == '\0') {
        value.Reset(XByteValue::Empty());
        return true;
    }
    va_list args;
    va_start(args, fmt);
    std::vector<char> buffer(256);
    bool done = false;
    bool ok = false;
    while (!done) {
        // A va_list is consumed by each formatting call, so every attempt works on its own copy.
        va_list attempt;
        va_copy(attempt, args);
        const int result = std::vsnprintf(buffer.data(), buffer.size(), fmt, attempt);
        va_end(attempt);
        if (result < 0) {
            // The formatter rejects the arguments (an invalid conversion); a bigger buffer cannot help.
            done = true;
        } else if (result > XByteValue::maxLength) {
            // Too long for a body: the loop ends with `ok` still false, so the string is emptied
            // below.
            done = true;
        } else if (size_t(result) >= buffer.size()) {
            // vsnprintf returns the length it needed, without the terminator. A result of 300
            // against 256 bytes grows the buffer to 301, and the next pass fits.
            buffer.resize(size_t(result) + 1);
        } else {
            // The old body is dropped only after formatting has finished, so the arguments may
            // point into this string.
            value.Reset(MakeBody(buffer.data(), result));
            done = true;
            ok = true;
        }
    }
    va_end(args);
    if (!ok) {
        value.Reset(XByteValue::Empty());
    }
    return ok;
}

bool XString::IsEqual(const XString& other) const
{
    // Lengths are compared first, so memcmp never reads past the shorter text.
    return Length() == other.Length() && std::memcmp(CStr(), other.CStr(), size_t(Length())) == 0;
}

bool XString::IsEqual(const char* text) const
{
    return std::strcmp(CStr(), text ? text : "") == 0;
}

const char* XString::CStr() const
{
    return Body()->data;
}

const char* XString::At(int i) const
{
    return Body()->data + i;
}

int XString::Length() const
{
    return Body()->length;
}

int XString::Capacity() const
{
    return Body()->capacity;
}

bool XString::IsEmpty() const
{
    return Body()->length == 0;
}

XString XString::ToValidUtf8() const
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(CStr());
    const size_t size = size_t(Length());
    std::string repaired;
    bool anyBad = false;
    size_t i = 0;
    while (i < size) {
        const int n = Utf8SequenceLength(bytes + i, size - i);
        if (n == 0) {
            // Nothing is copied until the first bad byte; then the good prefix of `i` bytes is
            // taken over, and later good sequences are appended one by one.
            if (!anyBad) {
                repaired.assign(CStr(), i);
                anyBad = true;
            }
            repaired += "\xEF\xBF\xBD";
            // Only one byte is skipped, so checking resumes right behind it: 41 E2 82 42 becomes
            // A, two replacement characters and B.
            ++i;
        } else {
            if (anyBad) {
                repaired.append(CStr() + i, size_t(n));
            }
            i += size_t(n);
        }
    }
    if (!anyBad) {
        return *this;
    }
    return XString(repaired.data(), int(repaired.size()));
}

wxString XString::ToWx() const
{
    // The toolkit's conversion yields an empty text for any malformed input, hence the repair first.
    const XString valid = ToValidUtf8();
    return wxString::FromUTF8(valid.CStr(), size_t(valid.Length()));
}

bool XString::IsUtf8(const char* bytes, int len)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    // With `len` zero or below the loop does not run, so the result is true and `bytes` is not
    // read.
    for (int i = 0; i < len;) {
        const int n = Utf8SequenceLength(data + i, size_t(len - i));
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

XString XString::FromWx(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // This constructor stops at a zero byte, so toolkit text containing a zero character is cut
    // there.
    return XString(utf8.data(), int(utf8.length()));
}

const XByteValue* XString::Body() const
{
    return value.Get();
}

bool operator==(const XString& a, const XString& b)
{
    return a.IsEqual(b);
}

bool operator==(const XString& a, const char* b)
{
    return a.IsEqual(b);
}

bool operator==(const char* a, const XString& b)
{
    return b.IsEqual(a);
}

bool operator!=(const XString& a, const XString& b)
{
    return !a.IsEqual(b);
}

bool operator!=(const XString& a, const char* b)
{
    return !a.IsEqual(b);
}

bool operator!=(const char* a, const XString& b)
{
    return !b.IsEqual(a);
}

bool operator<(const XString& a, const XString& b)
{
    // strcmp compares bytes as unsigned values, so valid UTF-8 sorts by code point.
    return std::strcmp(a.CStr(), b.CStr()) < 0;
}
