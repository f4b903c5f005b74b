// Base of the byte devices (files, memory buffers) under the data streams that store documents, shape files
// and clipboard data. Read and Write check their arguments and the open mode, then call the device's own
// ReadData / WriteData.
#pragma once

#include <cstdint>

#include "core/XObject.h"
#include "core/XString.h"

class XIODevice : public XObject
{
    X_DECLARE_CLASS(XIODevice)

public:
    // Open mode flags.
    enum
    {
        NotOpen = 0,
        ReadOnly = 1,
        WriteOnly = 2,
        ReadWrite = ReadOnly | WriteOnly,
        Append = 4,
        Truncate = 8,
        Text = 16,
    };

    XIODevice();
    XIODevice(const XIODevice&) = delete;
    XIODevice& operator=(const XIODevice&) = delete;
    ~XIODevice() override;

    // Stores `mode` and answers true; devices open their medium here.
    virtual bool Open(int mode);
    // Clears the open mode and returns the previous one. Whether closing lost data is told by HasError().
    virtual int Close();
    virtual bool AtEnd() const;

protected:
    // Called by Read / Write once the arguments and the open mode have been checked.
    // Return the byte count moved, or -1 on an error of the medium.
    virtual int ReadData(char* buf, int len);
    virtual int WriteData(const char* data, int len);

public:
    // Pushes written bytes down to the medium. False, with HasError() set, when that fails.
    virtual bool Flush();
    // Bytes that can still be read, or -1 when the device cannot tell (a pipe, a closed device). Readers use it
    // to refuse a stored length that the input cannot possibly hold before allocating for it.
    virtual int64_t BytesAvailable() const;

    // Bytes read, or -1 with the reason in GetErrorString().
    int Read(char* buf, int len);
    // Bytes written, or -1 with the reason in GetErrorString(). A count below `len` means data was lost.
    int Write(const char* data, int len);

    int GetOpenMode() const;
    bool IsOpen() const;
    const XString& GetErrorString() const;
    // True when reading, writing, flushing or closing the medium failed since the last successful Open (bytes
    // were lost or could not be read); the text is in GetErrorString(). Argument errors of Read / Write only set
    // the text.
    bool HasError() const;
    // The system's error number of the last error (of the medium, or of opening it), 0 when there is none or the
    // system gave none; messages for the user say what failed in their own words and may add the system's reason.
    int GetSystemError() const;

protected:
    // Records an error that is not a failure of the medium (a refused argument or open): the text and the
    // system's error number (0 for none).
    void SetErrorString(const char* text, int error = 0);
    // Records a failure of the medium: the text, the system's error number (0 for none) and the HasError() mark.
    void SetMediumError(const char* text, int error = 0);
    void ClearMediumError();

    int32_t openMode;

private:
    XString errorString;
    bool mediumFailed;
    int systemError;
};
