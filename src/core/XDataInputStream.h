// Reads the typed values written by XDataOutputStream from a device: documents, shape files, clipboard data.
//
// Input is hostile: a short read, a negative length or a length the input cannot hold sets a sticky failure mark
// (HasFailed()). Once it is set every further read yields zero (numbers) or leaves the target unchanged (strings),
// so a reader may read a whole record and check once. Doubles are returned as stored, NaN and infinities
// included; readers of documents validate them.
#pragma once

#include <cstdint>

class XIODevice;
class XMatrix;
class XPoint;
class XRect;
class XString;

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
    // Sets the failure mark and answers false: for readers that find a value the input may not hold (an unknown
    // type, a non-finite coordinate), so that they fail the stream the same way a short read does.
    bool Reject();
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

private:
    bool ReadRaw(char* data, int len);
    uint64_t ReadInteger(int size);

    XIODevice* device;  // not owned; the caller keeps it open while the stream is used
    int32_t byteOrder;
    bool failed;
};
