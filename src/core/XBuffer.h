// A device over an in-memory byte array; clipboard data is written to and read from it.
#pragma once

#include "core/XByteArray.h"
#include "core/XIODevice.h"

class XBuffer : public XIODevice
{
    X_DECLARE_CLASS(XBuffer)

public:
    // Works on its own, initially empty array (see GetBuffer()).
    XBuffer();
    // Reads (or writes) a shared copy of `data`; the caller's array never changes.
    explicit XBuffer(const XByteArray& data);
    // Works directly on the caller's array, which must outlive the device; writes show up in it.
    explicit XBuffer(XByteArray* target);
    ~XBuffer() override;

    // Mode 0 closes. Opening an open buffer fails with "XBuffer::open: Buffer already opened". Writing starts
    // at the end of the existing bytes, reading at the start; Truncate empties the array first.
    bool Open(int mode) override;
    int Close() override;
    bool AtEnd() const override;
    // Bytes from the position to the end; -1 when closed.
    int64_t BytesAvailable() const override;

    const XByteArray& GetBuffer() const;
    // Position of the next read or write; -1 when closed.
    int GetPos() const;
    // Moves the position within [0, length]; false when closed or out of range.
    bool Seek(int position);

protected:
    int ReadData(char* buf, int len) override;
    // Overwrites bytes inside the array and appends past its end.
    int WriteData(const char* data, int len) override;

private:
    XByteArray ownBuffer;
    XByteArray* buffer;  // &ownBuffer, or the caller's array (not owned; the caller keeps it alive)
    int32_t pos;
};
