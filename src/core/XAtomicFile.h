// A file written beside its target and put in the target's place only once every byte is on disk, so that a
// save that fails half-way (full disk, lost share, crash) never destroys the file that was there. Document
// saving writes through it.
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

    // Creates a temporary file in the target's folder (so the final rename stays within one file system) with
    // the target's permissions, or the usual ones for a new file, and opens it for writing. A target that is a
    // symbolic link is followed: the file it points to is the one replaced. False, with the reason in
    // GetErrorString(), when the temporary file cannot be made.
    bool Open();
    // The open temporary file, or null before Open and after Commit or Discard.
    XIODevice* GetDevice() const;
    // Flushes, synchronises and closes the temporary file, then renames it over the target. Any failure (a write
    // that already failed included) removes the temporary file, leaves the target as it was and answers false.
    bool Commit();
    // Closes and removes the temporary file; the target is untouched.
    void Discard();

    const XString& GetTarget() const { return target; }
    // Empty while no temporary file exists.
    const XString& GetTempPath() const { return tempPath; }
    const XString& GetErrorString() const { return errorString; }

private:
    void SetSystemError(const char* prefix, int error);

    XString target;
    XString resolvedTarget;  // the file actually replaced: the target with symbolic links followed
    XString tempPath;
    XString errorString;
    std::unique_ptr<XFile> file;  // the temporary file while it is open
};
