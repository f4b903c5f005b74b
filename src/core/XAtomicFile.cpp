#include "core/XAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/XFile.h"

namespace
{
// The file the target names: a symbolic link is followed so that the link itself survives the save.
std::string ResolvedTarget(const std::string& target)
{
    struct stat info;
    if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(target.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return target;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
} // namespace

XAtomicFile::XAtomicFile(const XString& target) : target(target) {}

XAtomicFile::~XAtomicFile()
{
    Discard();
}

bool XAtomicFile::Open()
{
    if (file != nullptr || !tempPath.IsEmpty()) {
        errorString = "XAtomicFile::open: File already opened";
        return false;
    }
    if (target.IsEmpty()) {
        errorString = "XAtomicFile::open: No file name";
        return false;
    }
    const std::string destination = ResolvedTarget(target.CStr());
    const size_t slash = destination.rfind('/');
    const std::string name = slash == std::string::npos ? destination : destination.substr(slash + 1);
    std::string pattern = FolderOf(destination) + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        SetSystemError("[XAtomicFile::open]Create Error:", errno);
        return false;
    }
    tempPath = buffer.data();

    // A replaced document keeps who may read it; a new one gets what any new file would.
    struct stat info;
    const mode_t mode = stat(destination.c_str(), &info) == 0 ? (info.st_mode & 07777) : NewFileMode();
    fchmod(fd, mode);
    close(fd);

    file = std::make_unique<XFile>(tempPath);
    if (!file->Open(XIODevice::WriteOnly | XIODevice::Truncate)) {
        SetSystemError("[XAtomicFile::open]Open Error:", errno);
        Discard();
        return false;
    }
    resolvedTarget = XString(destination.c_str());
    return true;
}

XIODevice* XAtomicFile::GetDevice() const
{
    return file.get();
}

bool XAtomicFile::Commit()
{
    if (file == nullptr) {
        if (errorString.IsEmpty()) {
            errorString = "XAtomicFile::commit: File not opened";
        }
        return false;
    }
    // A write that failed earlier has its text on the device already.
    bool ok = !file->HasError() && file->Flush();
    file->Close();
    ok = ok && !file->HasError();
    if (!ok) {
        errorString = file->GetErrorString();
        Discard();
        return false;
    }
    file.reset();
    if (std::rename(tempPath.CStr(), resolvedTarget.CStr()) != 0) {
        SetSystemError("[XAtomicFile::commit]Rename Error:", errno);
        Discard();
        return false;
    }
    tempPath = XString();
    // The new name must reach the disk too, or a crash could bring the old file back.
    const int folder = open(FolderOf(resolvedTarget.CStr()).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void XAtomicFile::Discard()
{
    if (file != nullptr) {
        file->Close();
        file.reset();
    }
    if (!tempPath.IsEmpty()) {
        unlink(tempPath.CStr());
        tempPath = XString();
    }
}

void XAtomicFile::SetSystemError(const char* prefix, int error)
{
    std::string text = prefix;
    text += std::strerror(error);
    errorString = text.c_str();
}
