// Reads the typed values written by XDataOutputStream from a device: documents, shape files, clipboard data.
//
// Input is hostile: a short read, a negative length or a length the input cannot hold sets a sticky failure mark
// (HasFailed()). Once it is set every further read yields zero (numbers) or leaves the target unchanged (strings,
// fonts), so a reader may read a whole record and check once. Doubles are returned as stored, NaN and infinities
// included; readers of documents validate them.
#pragma once

#include <cstdint>

#include <wx/font.h>

#include "core/XString.h"

class XIODevice;
class XMatrix;
class XPoint;
class XRect;

class XDataInputStream
{
public:
    // Byte orders as in XDataOutputStream.
    enum
    {
        BigEndian = 0,
        NetworkOrder = 1,
        HostOrder = 2,
    };

    // Strings are read in pieces of this size, so that an unchecked length costs memory only as the bytes arrive.
    static constexpr int pieceSize = 1 << 20;

    explicit XDataInputStream(XIODevice* device = nullptr);

    XIODevice* GetDevice() const;
    void SetDevice(XIODevice* device);
    int GetByteOrder() const;
    void SetByteOrder(int order);

    bool HasFailed() const;
    // Bytes the device can still deliver, or -1 when it cannot tell.
    int64_t BytesAvailable() const;
    // For readers about to allocate for a stored count: false, with HasFailed() set, when `bytes` is negative or
    // more than the device can still deliver (true when the device cannot tell).
    bool RequireBytes(int64_t bytes);

    XDataInputStream& ReadByte(char& value);
    XDataInputStream& ReadByte(unsigned char& value);
    XDataInputStream& ReadBool(bool& value);  // non-zero byte = true
    XDataInputStream& ReadInt16(int16_t& value);
    XDataInputStream& ReadInt32(int32_t& value);
    XDataInputStream& ReadInt64(int64_t& value);
    XDataInputStream& ReadDouble(double& value);
    // Raw bytes without a length; on failure the whole range is zeroed.
    XDataInputStream& ReadBytes(char* data, int len);
    // A stored length of 0 gives null without failing. A negative length, a length beyond the input or a short
    // read gives null and fails. Otherwise a zero-terminated copy of the stored bytes, which the caller releases
    // with free().
    XDataInputStream& ReadCString(char*& text);
    // ReadCString, keeping the bytes up to the first zero byte; null leaves `text` unchanged.
    XDataInputStream& ReadString(XString& text);
    XDataInputStream& ReadPoint(XPoint& point);
    XDataInputStream& ReadRect(XRect& rect);
    XDataInputStream& ReadMatrix(XMatrix& matrix);
    // Sets `font` from a native font description. An empty or unusable description gives the default GUI font;
    // after a failure a valid `font` is left unchanged and an invalid one becomes the default GUI font, so the
    // caller never ends up with an invalid font. A description equal to the last one parsed gives that very font
    // (shared, as copies of a font are).
    XDataInputStream& ReadFont(wxFont& font);

private:
    bool ReadRaw(char* data, int len);
    uint64_t ReadInteger(int size);

    XIODevice* device;  // not owned; the caller keeps it open while the stream is used
    int32_t byteOrder;
    bool failed;
    // The figures of a document mostly store one font, and parsing a description costs more than the rest of a
    // figure's record; sharing the parsed font also saves each figure a copy of its data.
    XString lastFontDescription;  // empty until a description has been parsed
    wxFont lastFont;              // parsed from lastFontDescription
};
