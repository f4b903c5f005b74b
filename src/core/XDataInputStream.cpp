/*
 * Decodes numbers, strings, shapes and fonts from a device. Numbers pass through ReadInteger,
 * which assembles bytes fetched by ReadRaw, the one place that reads the device; points,
 * rectangles and matrices are chains of doubles, so their field order is the stored format and
 * must match the writer's. Strings start with a length that is checked against the device before
 * memory is allocated. All of these share the failed mark, and nothing here clears it, not even a
 * new device.
 */
#include "core/XDataInputStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <wx/font.h>
#include <wx/settings.h>

#include "core/XIODevice.h"
#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"

namespace {

bool HostIsBigEndian()
{
    // The value 1 is stored as 01 00 on a little-endian host and 00 01 on a big-endian one, so the
    // first byte decides.
    const uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

wxFont DefaultGuiFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

}  // namespace

XDataInputStream::XDataInputStream(XIODevice* device) : device(device), byteOrder(BigEndian), failed(false) {}

XIODevice* XDataInputStream::GetDevice() const
{
    return device;
}

void XDataInputStream::SetDevice(XIODevice* newDevice)
{
    device = newDevice;
}

int XDataInputStream::GetByteOrder() const
{
    return byteOrder;
}

void XDataInputStream::SetByteOrder(int order)
{
    byteOrder = order;
}

bool XDataInputStream::HasFailed() const
{
    return failed;
}

int64_t XDataInputStream::BytesAvailable() const
{
    return device != nullptr ? device->BytesAvailable() : 0;
}

bool XDataInputStream::RequireBytes(int64_t bytes)
{
    if (failed) {
        return false;
    }
    const int64_t available = BytesAvailable();
    // A negative available count means unknown, so the request passes and a later short read has
    // to catch a false length.
    if (bytes < 0 || (available >= 0 && bytes > available)) {
        failed = true;
    }
    return !failed;
}

bool XDataInputStream::ReadRaw(char* data, int len)
{
    if (!failed && (device == nullptr || device->Read(data, len) != len)) {
        failed = true;
    }
    if (failed) {
        // Clears even the bytes that did arrive, so callers never see part of a value.
        std::memset(data, 0, size_t(len));
    }
    return !failed;
}

uint64_t XDataInputStream::ReadInteger(int size)
{
    unsigned char bytes[8];
    if (!ReadRaw(reinterpret_cast<char*>(bytes), size)) {
        return 0;
    }
    uint64_t value = 0;
    // The bytes 01 02 give 0x0201 = 513 here and 0x0102 = 258 in the other branch, which also
    // serves HostOrder on a big-endian host.
    if (byteOrder == HostOrder && !HostIsBigEndian()) {
        for (int i = size - 1; i >= 0; --i) {
            value = (value << 8) | bytes[i];
        }
    } else {
        for (int i = 0; i < size; ++i) {
            value = (value << 8) | bytes[i];
        }
    }
    return value;
}

XDataInputStream& XDataInputStream::ReadByte(char& value)
{
    value = char(ReadInteger(1));
    return *this;
}

XDataInputStream& XDataInputStream::ReadByte(unsigned char& value)
{
    value = static_cast<unsigned char>(ReadInteger(1));
    return *this;
}

XDataInputStream& XDataInputStream::ReadBool(bool& value)
{
    value = ReadInteger(1) != 0;
    return *this;
}

XDataInputStream& XDataInputStream::ReadInt16(int16_t& value)
{
    // Going through the unsigned type keeps the bit pattern: big-endian FF FE becomes -2.
    value = int16_t(uint16_t(ReadInteger(2)));
    return *this;
}

XDataInputStream& XDataInputStream::ReadInt32(int32_t& value)
{
    value = int32_t(uint32_t(ReadInteger(4)));
    return *this;
}

XDataInputStream& XDataInputStream::ReadInt64(int64_t& value)
{
    value = int64_t(ReadInteger(8));
    return *this;
}

XDataInputStream& XDataInputStream::ReadDouble(double& value)
{
    const uint64_t bits = ReadInteger(8);
    std::memcpy(&value, &bits, sizeof value);
    return *this;
}

XDataInputStream& XDataInputStream::ReadBytes(char* data, int len)
{
    if (len < 0) {
        failed = true;
        return *this;
    }
    ReadRaw(data, len);
    return *this;
}

XDataInputStream& XDataInputStream::ReadCString(char*& text)
{
    text = nullptr;
    int32_t length = 0;
    ReadInt32(length);
    if (failed || length == 0) {
        return *this;
    }
    if (!RequireBytes(length)) {
        return *this;
    }
    char* bytes = nullptr;
    int done = 0;
    // A length of 2,500,000 is read as two pieces of 1,048,576 and one of 402,848; the extra byte
    // in each request leaves room for the final zero.
    while (done < length) {
        const int piece = std::min(length - done, pieceSize);
        char* grown = static_cast<char*>(std::realloc(bytes, size_t(done) + size_t(piece) + 1));
        // A failed realloc leaves the old block allocated; it is released after the loop.
        if (grown == nullptr) {
            failed = true;
            break;
        }
        bytes = grown;
        if (!ReadRaw(bytes + done, piece)) {
            break;
        }
        done += piece;
    }
    if (failed) {
        std::free(bytes);
        return *this;
    }
    bytes[length] = '\0';
    text = bytes;
    return *this;
}

XDataInputStream& XDataInputStream::ReadString(XString& text)
{
    char* bytes = nullptr;
    ReadCString(bytes);
    if (bytes != nullptr) {
        // An empty string stored with length 1 arrives here and empties the target, whereas a
        // stored length of 0 leaves it alone.
        text.Assign(bytes);
        std::free(bytes);
    }
    return *this;
}

XDataInputStream& XDataInputStream::ReadPoint(XPoint& point)
{
    return ReadDouble(point.x).ReadDouble(point.y);
}

XDataInputStream& XDataInputStream::ReadRect(XRect& rect)
{
    return ReadDouble(rect.x).ReadDouble(rect.y).ReadDouble(rect.width).ReadDouble(rect.height);
}

XDataInputStream& XDataInputStream::ReadMatrix(XMatrix& m)
{
    ReadDouble(m.xx).ReadDouble(m.yx).ReadDouble(m.xy).ReadDouble(m.yy);
    return ReadDouble(m.x0).ReadDouble(m.y0);
}

XDataInputStream& XDataInputStream::ReadFont(wxFont& font)
{
    XString description;
    ReadString(description);
    if (failed) {
        if (!font.IsOk()) {
            font = DefaultGuiFont();
        }
        return *this;
    }
    // Before the first parse lastFontDescription is empty too; without the emptiness test an empty
    // description would match it and hand out the invalid lastFont.
    if (!description.IsEmpty() && description.IsEqual(lastFontDescription)) {
        font = lastFont;
        return *this;
    }
    wxFont parsed;
    if (!description.IsEmpty() && parsed.SetNativeFontInfo(wxString::FromUTF8(description.CStr()))
        && parsed.IsOk()) {
        font = parsed;
        lastFontDescription = description;
        lastFont = parsed;
    } else {
        // The fallback is not remembered, so the cache still holds the last description that
        // parsed.
        font = DefaultGuiFont();
    }
    return *this;
}
