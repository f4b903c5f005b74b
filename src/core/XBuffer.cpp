/*
 * Supplies the opening, reading and writing of an XIODevice over a byte array, either its own or
 * the caller's. Reads and writes share the single position `pos`, which is -1 while closed. Open
 * places it, and each transfer moves it by the bytes actually handled.
 */
#include "core/XBuffer.h"

#include <algorithm>
#include <cstring>

X_IMPLEMENT_CLASS(XBuffer, XIODevice)

XBuffer::XBuffer() : buffer(&ownBuffer), pos(-1) {}

XBuffer::XBuffer(const XByteArray& data) : ownBuffer(data), buffer(&ownBuffer), pos(-1) {}

XBuffer::XBuffer(XByteArray* target) : buffer(target != nullptr ? target : &ownBuffer), pos(-1) {}

XBuffer::~XBuffer() = default;

bool XBuffer::Open(int mode)
{
    if (mode == NotOpen) {
        Close();
        return true;
    }
    if (openMode != NotOpen) {
        SetErrorString("XBuffer::open: Buffer already opened");
        return false;
    }
    // Append or Truncate alone implies writing, so either passes the access check below.
    if ((mode & (Append | Truncate)) != 0) {
        mode |= WriteOnly;
    }
    if ((mode & ReadWrite) == 0) {
        SetErrorString("XBuffer::open: Buffer access not specified!");
        return false;
    }
    // With 10 bytes held, a mode that includes writing starts at 10, so reading them back needs a
    // Seek first.
    pos = (mode & (WriteOnly | Append)) != 0 ? buffer->Length() : 0;
    if ((mode & Truncate) != 0) {
        buffer->Clear();
        pos = 0;
    }
    ClearMediumError();
    openMode = mode;
    return true;
}

int XBuffer::Close()
{
    pos = -1;
    return XIODevice::Close();
}

bool XBuffer::AtEnd() const
{
    return openMode != NotOpen && pos == buffer->Length();
}

int64_t XBuffer::BytesAvailable() const
{
    if (openMode == NotOpen) {
        return -1;
    }
    // The caller may shorten its own array while the device is open, which would make the
    // difference negative.
    return std::max(0, buffer->Length() - pos);
}

const XByteArray& XBuffer::GetBuffer() const
{
    return *buffer;
}

int XBuffer::GetPos() const
{
    return pos;
}

bool XBuffer::Seek(int position)
{
    if (openMode == NotOpen || position < 0 || position > buffer->Length()) {
        return false;
    }
    pos = position;
    return true;
}

int XBuffer::ReadData(char* buf, int len)
{
    const int count = std::max(0, std::min(len, buffer->Length() - pos));
    if (count > 0) {
        std::memcpy(buf, buffer->Data() + pos, size_t(count));
        pos += count;
    }
    return count;
}

int XBuffer::WriteData(const char* data, int len)
{
    // The array refuses to grow past its limit; write what fits and report the rest as lost.
    const int count = std::min(len, XByteValue::maxLength - pos);
    // The error is set even though the part that fits is still stored.
    if (count < len) {
        SetMediumError("[XBuffer::write]Buffer size limit reached");
    }
    if (count <= 0) {
        return 0;
    }
    if (pos == buffer->Length()) {
        buffer->Append(data, count);
    } else {
        // Writing 5 bytes at position 8 of 10 overwrites the last two and leaves 13.
        buffer->Replace(pos, count, data, count);
    }
    pos += count;
    return count;
}
