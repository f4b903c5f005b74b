/*
 * Implements a device on a C stdio stream. The three ways to open (by path, by path for regular
 * files only, from a descriptor) meet in Adopt, which sets the state that reading and size queries
 * rely on; Close resets it. ReadData and WriteData use the stream without testing it, so the
 * device must be open. When only reading, a counted position and a remembered size let
 * BytesAvailable answer without a system call until the known end is reached. Failures to open go
 * through SetErrorString, system errors after that through SetMediumError.
 */
#include "core/XFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio_ext.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

X_IMPLEMENT_CLASS(XFile, XIODevice)

XFile::XFile(const XString& path)
    : path(path), file(nullptr), tracksReads(false), readPosition(0), knownSize(-1), notRegular(false)
{
}

XFile::~XFile()
{
    Close();
}

bool XFile::Open(int mode)
{
    if (mode == NotOpen) {
        Close();
        return true;
    }
    if (openMode != NotOpen) {
        SetErrorString("XFile::open: File already opened");
        return false;
    }
    if ((mode & (Append | Truncate)) != 0) {
        mode |= WriteOnly;
    }
    if ((mode & ReadWrite) == 0) {
        SetErrorString("XFile::open: File access not specified!");
        return false;
    }
    // ReadOnly alone gives "rb", WriteOnly "ab", both together "a+b", Truncate "wb" and Truncate
    // with ReadOnly "w+b". So writing without Truncate keeps the old contents and puts new bytes
    // at the end.
    std::string how;
    if ((mode & Append) != 0) {
        how += 'a';
    } else if ((mode & Truncate) != 0) {
        how += 'w';
    } else if ((mode & WriteOnly) != 0) {
        how += 'a';
    }
    if ((mode & ReadOnly) != 0) {
        how += how.empty() ? 'r' : '+';
    }
    how += (mode & Text) != 0 ? 't' : 'b';
    FILE* stream = std::fopen(path.CStr(), how.c_str());
    if (stream == nullptr) {
        SetSystemOpenError(errno);
        return false;
    }
    Adopt(stream, mode);
    return true;
}

bool XFile::OpenRegularForReading()
{
    notRegular = false;
    if (openMode != NotOpen) {
        SetErrorString("XFile::open: File already opened");
        return false;
    }
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int descriptor = ::open(path.CStr(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        SetSystemOpenError(errno);
        return false;
    }
    // Asking the descriptor, not the path, means the file tested is the one that was opened, even
    // if the path is replaced meanwhile.
    struct stat info;
    if (fstat(descriptor, &info) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(descriptor);
        SetSystemOpenError(error);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        notRegular = true;
        SetErrorString("XFile::open: Not a regular file");
        return false;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return OpenDescriptor(descriptor, ReadOnly);
}

bool XFile::OpenDescriptor(int descriptor, int mode)
{
    // The descriptor belongs to this method from the call on: it is closed on each refusal and
    // otherwise along with the stream.
    if (openMode != NotOpen || (mode & ReadWrite) == 0) {
        ::close(descriptor);
        SetErrorString(openMode != NotOpen ? "XFile::open: File already opened"
                                           : "XFile::open: File access not specified!");
        return false;
    }
    const char* how = (mode & ReadWrite) == ReadWrite ? "r+b" : (mode & WriteOnly) != 0 ? "wb" : "rb";
    FILE* stream = fdopen(descriptor, how);
    if (stream == nullptr) {
        const int error = errno;
        ::close(descriptor);
        SetSystemOpenError(error);
        return false;
    }
    Adopt(stream, mode);
    return true;
}

void XFile::Adopt(FILE* stream, int mode)
{
    file = stream;
    // Only this device uses the stream, so the runtime's locking on every call is pure cost.
    __fsetlocking(file, FSETLOCKING_BYCALLER);
    tracksReads = (mode & ReadWrite) == ReadOnly;
    readPosition = 0;
    knownSize = tracksReads ? RegularFileSize() : -1;
    ClearMediumError();
    openMode = mode;
}

int XFile::Close()
{
    if (file != nullptr) {
        // fclose flushes; on a full disk or a broken network share this is where the bytes are lost.
        if (std::fclose(file) != 0) {
            SetSystemError("[XFile::close]Close Error:", errno);
        }
        // The stream is gone even when fclose fails, so it must not be closed again.
        file = nullptr;
    }
    tracksReads = false;
    readPosition = 0;
    knownSize = -1;
    return XIODevice::Close();
}

bool XFile::AtEnd() const
{
    // feof turns true only after a read has run into the end: when exactly 10 bytes of a 10-byte
    // file have been read, this stays false until the next read.
    return openMode != NotOpen && file != nullptr && std::feof(file) != 0;
}

bool XFile::Flush()
{
    // Nothing to push for a file opened only for reading.
    if (file == nullptr || (openMode & WriteOnly) == 0) {
        return true;
    }
    // fflush hands the buffered bytes to the system and fsync then pushes them to the disk; the
    // other order would miss them.
    if (std::fflush(file) != 0) {
        SetSystemError("[XFile::flush]Flush Error:", errno);
        return false;
    }
    // Pipes, terminals and similar devices cannot be synchronised (EINVAL, EROFS); nothing is lost there.
    if (fsync(fileno(file)) != 0 && errno != EINVAL && errno != EROFS) {
        SetSystemError("[XFile::flush]Sync Error:", errno);
        return false;
    }
    return true;
}

int64_t XFile::BytesAvailable() const
{
    if (file == nullptr) {
        return -1;
    }
    if (tracksReads) {
        // With 100 known bytes and 40 read the answer is 60. At 100 read the size is measured
        // again, so a file that has grown to 130 yields 30 more.
        if (knownSize >= 0 && readPosition >= knownSize) {
            knownSize = RegularFileSize();
        }
        if (knownSize < 0) {
            return -1;
        }
        return readPosition >= knownSize ? 0 : knownSize - readPosition;
    }
    const int64_t size = RegularFileSize();
    const off_t position = ftello(file);
    if (size < 0 || position < 0) {
        return -1;
    }
    // Written bytes still in the stream's buffer count in the position but not in the size, so the
    // position can be ahead.
    return position >= size ? 0 : size - int64_t(position);
}

const XString& XFile::GetPath() const
{
    return path;
}

int XFile::ReadData(char* buf, int len)
{
    const size_t count = std::fread(buf, 1, size_t(len), file);
    if (std::ferror(file) != 0) {
        SetSystemError("[XFile::read]Read Error:", errno);
        return -1;
    }
    if (tracksReads) {
        readPosition += int64_t(count);
        // A short read found the end: here, whatever the size was at Open.
        if (knownSize >= 0) {
            // A full read beyond the remembered size raises it: size 100, position 90 and 30 bytes
            // read give 120.
            knownSize = count < size_t(len) ? readPosition : std::max(knownSize, readPosition);
        }
    }
    return int(count);
}

int XFile::WriteData(const char* data, int len)
{
    // A full count means only that the stream took the bytes; a full disk may show up as late as
    // Flush or Close.
    const size_t count = std::fwrite(data, 1, size_t(len), file);
    if (count < size_t(len)) {
        SetSystemError("[XFile::write]Write Error:", errno);
    }
    return int(count);
}

int64_t XFile::RegularFileSize() const
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return int64_t(info.st_size);
}

void XFile::SetSystemError(const char* prefix, int error)
{
    std::string text = prefix;
    text += std::strerror(error);
    SetMediumError(text.c_str(), error);
}

void XFile::SetSystemOpenError(int error)
{
    std::string text = "[XFile::open]Open Error:";
    text += std::strerror(error);
    SetErrorString(text.c_str(), error);
}
