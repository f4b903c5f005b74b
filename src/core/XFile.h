// A device over a buffered file of the C runtime; documents and shape files are read and written through it.
//
// Plain WriteOnly appends to an existing file; add Truncate to replace its contents. A save is complete only when
// Close() (or Flush()) has succeeded: check HasError() after Close(), since the runtime buffers the bytes and a
// full disk often shows only when they are flushed.
#pragma once

#include <cstdio>

#include "core/XIODevice.h"

class XFile : public XIODevice
{
    X_DECLARE_CLASS(XFile)

public:
    explicit XFile(const XString& path);
    // Closes the file; a failure there cannot be reported any more, so savers close explicitly.
    ~XFile() override;

    // Mode 0 closes the file (if any) and answers true. Opening an open file fails with
    // "XFile::open: File already opened"; a file the system cannot open fails with its error number
    // (GetSystemError).
    bool Open(int mode) override;
    // Opens for reading only a regular file or a symbolic link to one, and never waits: a named pipe, a device, a
    // socket or a folder fails at once with IsNotRegularFile() set, and is left as it was.
    bool OpenRegularForReading();
    // True after OpenRegularForReading refused a file that exists but is no regular file.
    bool IsNotRegularFile() const { return notRegular; }
    // Takes over `descriptor`, a file open in a mode matching `mode` (WriteOnly, ReadOnly or both), as Open would
    // open it; the device closes it from then on, and closes it at once when it cannot take it.
    bool OpenDescriptor(int descriptor, int mode);
    // Flushes and closes the file; a failure sets HasError() and the error text.
    int Close() override;
    bool AtEnd() const override;
    // Flushes the runtime's buffer and asks the system to put the data on disk. False, with HasError() set,
    // when either fails (a device without disk synchronisation counts as synchronised).
    bool Flush() override;
    // Bytes from the read position to the end of a regular file; -1 for other files or when closed. A file opened
    // only for reading answers without asking the system (documents ask before every string): from its size at
    // Open and the bytes read since, the size corrected when a read ends early (the file shrank) or runs past it
    // (the file grew), and looked up again whenever nothing seems left.
    int64_t BytesAvailable() const override;

    const XString& GetPath() const;

protected:
    int ReadData(char* buf, int len) override;
    int WriteData(const char* data, int len) override;

private:
    // The state of a file just opened as `stream` in `mode`.
    void Adopt(FILE* stream, int mode);
    // A failure of the medium, with the system's text and error number.
    void SetSystemError(const char* prefix, int error);
    // A file the system would not open.
    void SetSystemOpenError(int error);
    // The size of the open regular file, or -1.
    int64_t RegularFileSize() const;

    XString path;
    FILE* file;  // owned; open exactly while the device is open, closed by Close() or the destructor
    // Kept only while the file is open only for reading, where the position moves by reads alone.
    bool tracksReads;
    int64_t readPosition;       // bytes read since Open
    mutable int64_t knownSize;  // the size as last seen, or -1 for a file that is not a regular one
    bool notRegular;
};
