/*
 * Encodes typed values as bytes and sends them to a device. Integers, booleans and doubles go
 * through WriteInteger, which lays out the bytes in the chosen order, and then WriteBytes, the one
 * place that writes to the device and tests the failed mark first. After a failure the rest of a
 * record is skipped, so the output may end in the middle of one.
 */
#include "core/XDataOutputStream.h"

#include <climits>
#include <cstring>

#include <wx/font.h>

#include "core/XIODevice.h"
#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"

namespace {

bool HostIsBigEndian()
{
    const uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

}  // namespace

XDataOutputStream::XDataOutputStream(XIODevice* device) : device(device), byteOrder(BigEndian), failed(false) {}

XIODevice* XDataOutputStream::GetDevice() const
{
    return device;
}

void XDataOutputStream::SetDevice(XIODevice* newDevice)
{
    device = newDevice;
}

int XDataOutputStream::GetByteOrder() const
{
    return byteOrder;
}

void XDataOutputStream::SetByteOrder(int order)
{
    // Only HostOrder is treated specially, in WriteInteger; other values give big-endian output.
    // The order is not stored, so the reader must be set to a matching one.
    byteOrder = order;
}

bool XDataOutputStream::HasFailed() const
{
    return failed;
}

bool XDataOutputStream::Flush()
{
    // The device is flushed even after an earlier failure, but the answer then stays false.
    if (device == nullptr || !device->Flush()) {
        failed = true;
    }
    return !failed;
}

XDataOutputStream& XDataOutputStream::WriteBytes(const char* data, int len)
{
    if (failed) {
        return *this;
    }
    if (device == nullptr || len < 0 || device->Write(data, len) != len) {
        failed = true;
    }
    return *this;
}

void XDataOutputStream::WriteInteger(uint64_t value, int size)
{
    char bytes[8];
    // The value 258 in two bytes goes out as 02 01 here and as 01 02 in the other branch.
    if (byteOrder == HostOrder && !HostIsBigEndian()) {
        for (int i = 0; i < size; ++i) {
            bytes[i] = char((value >> (8 * i)) & 0xFF);
        }
    } else {
        for (int i = 0; i < size; ++i) {
            bytes[size - 1 - i] = char((value >> (8 * i)) & 0xFF);
        }
    }
    WriteBytes(bytes, size);
}

XDataOutputStream& XDataOutputStream::WriteByte(int value)
{
    WriteInteger(uint64_t(uint32_t(value)), 1);
    return *this;
}

XDataOutputStream& XDataOutputStream::WriteBool(bool value)
{
    return WriteByte(value ? 1 : 0);
}

XDataOutputStream& XDataOutputStream::WriteInt16(int value)
{
    WriteInteger(uint64_t(uint32_t(value)), 2);
    return *this;
}

XDataOutputStream& XDataOutputStream::WriteInt32(int32_t value)
{
    WriteInteger(uint64_t(uint32_t(value)), 4);
    return *this;
}

XDataOutputStream& XDataOutputStream::WriteInt64(int64_t value)
{
    WriteInteger(uint64_t(value), 8);
    return *this;
}

XDataOutputStream& XDataOutputStream::WriteDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteInteger(bits, 8);
    return *this;
}

XDataOutputStream& XDataOutputStream::WriteCString(const char* text)
{
    if (text == nullptr) {
        return WriteInt32(0);
    }
    const size_t length = std::strlen(text);
    // The stored length counts the terminator, so length + 1 must fit an int. Failing before the
    // length is written avoids a prefix without its bytes.
    if (length >= size_t(INT_MAX)) {
        failed = true;
        return *this;
    }
    const int size = int(length) + 1;
    // In big-endian order "ab" is stored as 00 00 00 03 61 62 00.
    WriteInt32(size);
    return WriteBytes(text, size);
}

XDataOutputStream& XDataOutputStream::WriteString(const XString& text)
{
    return WriteCString(text.CStr());
}

XDataOutputStream& XDataOutputStream::WritePoint(const XPoint& point)
{
    return WriteDouble(point.x).WriteDouble(point.y);
}

XDataOutputStream& XDataOutputStream::WriteRect(const XRect& rect)
{
    return WriteDouble(rect.x).WriteDouble(rect.y).WriteDouble(rect.width).WriteDouble(rect.height);
}

XDataOutputStream& XDataOutputStream::WriteMatrix(const XMatrix& m)
{
    WriteDouble(m.xx).WriteDouble(m.yx).WriteDouble(m.xy).WriteDouble(m.yy);
    return WriteDouble(m.x0).WriteDouble(m.y0);
}

XDataOutputStream& XDataOutputStream::WriteFont(const wxFont& font)
{
    if (!font.IsOk()) {
        return WriteCString("");
    }
    // IsSameAs tests for shared font data, not equal attributes: an equal font built separately is
    // described again, which costs time but not correctness.
    if (!font.IsSameAs(lastFont)) {
        lastFontDescription = XString(font.GetNativeFontInfoDesc().utf8_str());
        lastFont = font;
    }
    return WriteCString(lastFontDescription.CStr());
}
