// Writes typed values to a device in big-endian order; every stored format (documents, shape files, clipboard
// data, style values) is a sequence of these primitives.
#pragma once

#include <cstdint>

#include <wx/font.h>

#include "core/XString.h"

class XIODevice;
class XMatrix;
class XPoint;
class XRect;

class XDataOutputStream
{
public:
    // Byte orders: the first two both mean most significant byte first; HostOrder writes the machine's own order.
    enum
    {
        BigEndian = 0,
        NetworkOrder = 1,
        HostOrder = 2,
    };

    explicit XDataOutputStream(XIODevice* device = nullptr);

    XIODevice* GetDevice() const;
    void SetDevice(XIODevice* device);
    int GetByteOrder() const;
    void SetByteOrder(int order);

    // True once a write did not reach the device completely (no device, device not writable, short count, failed
    // flush). The mark is sticky: nothing more is written after it, so a caller checks once at the end.
    bool HasFailed() const;
    // Flushes the device (see XIODevice::Flush); a failure sets HasFailed(). Answers !HasFailed().
    bool Flush();

    XDataOutputStream& WriteByte(int value);  // the low 8 bits
    XDataOutputStream& WriteBool(bool value);  // one byte, 0 or 1
    XDataOutputStream& WriteInt16(int value);  // the low 16 bits
    XDataOutputStream& WriteInt32(int32_t value);
    XDataOutputStream& WriteInt64(int64_t value);
    XDataOutputStream& WriteDouble(double value);  // the IEEE-754 bits as a 64-bit integer
    XDataOutputStream& WriteBytes(const char* data, int len);  // raw, without a length
    // Int32 length including the terminating zero, then the bytes and the zero; null is a lone int32 0.
    XDataOutputStream& WriteCString(const char* text);
    // As WriteCString; the empty string is 00 00 00 01 00.
    XDataOutputStream& WriteString(const XString& text);
    XDataOutputStream& WritePoint(const XPoint& point);  // x, y
    XDataOutputStream& WriteRect(const XRect& rect);  // x, y, width, height
    XDataOutputStream& WriteMatrix(const XMatrix& matrix);  // xx, yx, xy, yy, x0, y0
    // The toolkit's native font description as a C string (an invalid font writes the empty string).
    XDataOutputStream& WriteFont(const wxFont& font);

private:
    void WriteInteger(uint64_t value, int size);

    XIODevice* device;  // not owned; the caller keeps it open while the stream is used
    int32_t byteOrder;
    bool failed;
    // Figures mostly share one font, and making its description costs more than the rest of a figure's record.
    // Holding the font keeps its data from changing: a font whose data is shared copies it before a change.
    wxFont lastFont;              // the font last described, or invalid
    XString lastFontDescription;  // its description
};
