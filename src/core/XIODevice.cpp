/*
 * Guards byte transfers and keeps the open mode and error state that derived devices share. Read
 * and Write reject bad arguments or an unsuitable mode before calling the virtual ReadData or
 * WriteData. The base versions move no bytes, so a device overrides the directions it supports.
 * Refused calls record only a text, whereas failures of the medium also set a mark that lasts
 * until ClearMediumError.
 */
#include "core/XIODevice.h"

X_IMPLEMENT_CLASS(XIODevice, XObject)

XIODevice::XIODevice() : openMode(NotOpen), mediumFailed(false), systemError(0) {}

XIODevice::~XIODevice() = default;

bool XIODevice::Open(int mode)
{
    // An earlier failure mark survives this call; a device that reopens its medium clears it with
    // ClearMediumError.
    openMode = mode;
    return true;
}

int XIODevice::Close()
{
    const int previous = openMode;
    openMode = NotOpen;
    return previous;
}

bool XIODevice::AtEnd() const
{
    return false;
}

int XIODevice::ReadData(char*, int)
{
    return 0;
}

int XIODevice::WriteData(const char*, int)
{
    return 0;
}

bool XIODevice::Flush()
{
    return true;
}

int64_t XIODevice::BytesAvailable() const
{
    return -1;
}

int XIODevice::Read(char* buf, int len)
{
    if (buf == nullptr) {
        SetErrorString("[XIoDevice::read]The data to read is NULL");
        return -1;
    }
    if (len < 0) {
        SetErrorString("[XIoDevice::read]The read size maxlen is less than 0");
        return -1;
    }
    if (openMode == NotOpen) {
        SetErrorString("[XIODevice::read]The file is not opened");
        return -1;
    }
    // A bit test, so ReadWrite (3) passes for both directions, while Append alone (4) counts as
    // open but permits neither.
    if ((openMode & ReadOnly) == 0) {
        SetErrorString("[XIODevice::read]The file is un-readable");
        return -1;
    }
    return ReadData(buf, len);
}

int XIODevice::Write(const char* data, int len)
{
    if (data == nullptr) {
        SetErrorString("[XIoDevice::write]The data to write is NULL");
        return -1;
    }
    if (len < 0) {
        SetErrorString("[XIoDevice::write]The write size maxlen is less than 0");
        return -1;
    }
    if (openMode == NotOpen) {
        SetErrorString("[XIODevice::write]The file is not opened");
        return -1;
    }
    if ((openMode & WriteOnly) == 0) {
        SetErrorString("[XIODevice::write]The file is un-writable");
        return -1;
    }
    return WriteData(data, len);
}

int XIODevice::GetOpenMode() const
{
    return openMode;
}

bool XIODevice::IsOpen() const
{
    return openMode != NotOpen;
}

const XString& XIODevice::GetErrorString() const
{
    return errorString;
}

bool XIODevice::HasError() const
{
    return mediumFailed;
}

void XIODevice::SetErrorString(const char* text, int error)
{
    errorString.Assign(text);
    // Leaves the failure mark alone: a refused argument after a medium failure replaces the text
    // and number, yet HasError() stays true.
    systemError = error;
}

int XIODevice::GetSystemError() const
{
    return systemError;
}

void XIODevice::SetMediumError(const char* text, int error)
{
    errorString.Assign(text);
    mediumFailed = true;
    systemError = error;
}

void XIODevice::ClearMediumError()
{
    // The old text remains, so GetErrorString() alone does not tell whether an error is current.
    mediumFailed = false;
    systemError = 0;
}
