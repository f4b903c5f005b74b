// A file written beside its target and put in the target's place only once every byte is on disk, so that a
// save that fails half-way (full disk, lost share, crash) never destroys the file that was there. Document
// saving writes through it.
//
// Where the file system allows, the file being written has no name until it is complete: a save killed
// half-way leaves nothing behind. Elsewhere it is a hidden file beside the target (".name.XXXXXX").
#pragma once

#include <memory>

#include "core/XString.h"

class XFile;
class XIODevice;

class XAtomicFile
{
public:
    explicit XAtomicFile(const XString& target);
    XAtomicFile(const XAtomicFile&) = delete;
    XAtomicFile& operator=(const XAtomicFile&) = delete;
    // Removes the temporary file unless Commit succeeded.
    ~XAtomicFile();

    // Creates the temporary file in the target's folder (so the final rename stays within one file system) with
    // the target's permissions, or the usual ones for a new file, and opens it for writing. A target that is a
    // symbolic link is followed: the file it points to is the one replaced. False, with the reason in
    // GetErrorString() and GetSystemError(), when the temporary file cannot be made, and when the target exists
    // but is no regular file (a folder, a device, a named pipe, a socket: IsTargetNotRegular()), which a save
    // must never replace.
    bool Open();
    // The open temporary file, or null before Open and after Commit or Discard.
    XIODevice* GetDevice() const;
    // Flushes, synchronises and closes the temporary file, then puts it in the target's place. Any failure (a
    // write that already failed included) removes the temporary file, leaves the target as it was and answers
    // false.
    bool Commit();
    // Closes and removes the temporary file; the target is untouched.
    void Discard();

    const XString& GetTarget() const { return target; }
    // The temporary file's name while it has one: empty before Open, after Commit or Discard, and while a file
    // being written has no name yet.
    const XString& GetTempPath() const { return tempPath; }
    const XString& GetErrorString() const { return errorString; }
    // The system's error number of the failure, 0 when there was none or the system gave none.
    int GetSystemError() const { return systemError; }
    bool IsTargetNotRegular() const { return targetNotRegular; }

private:
    // The temporary file as a hidden file beside the target, for file systems without unnamed files.
    bool OpenNamed(const std::string& destination, unsigned mode);
    // Gives the unnamed file a hidden name beside the target; false with the reason set when it cannot.
    bool LinkUnnamed();
    void SetSystemError(const char* prefix, int error);

    XString target;
    XString resolvedTarget;  // the file actually replaced: the target with symbolic links followed
    XString tempPath;
    XString errorString;
    int systemError = 0;
    bool targetNotRegular = false;
    int unnamed = -1;  // owned: a descriptor of the nameless file being written, -1 for none; closed by Discard
    std::unique_ptr<XFile> file;  // the temporary file while it is open
};
