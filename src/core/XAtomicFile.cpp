#include "core/XAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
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

// The hidden name of a temporary file beside `destination`, six X's at its end for a unique suffix.
std::string TempPattern(const std::string& destination)
{
    const size_t slash = destination.rfind('/');
    const std::string name = slash == std::string::npos ? destination : destination.substr(slash + 1);
    return FolderOf(destination) + "/." + name + ".XXXXXX";
}

// Six characters of the set mkstemp uses, different from one call to the next.
std::string RandomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += letters[pick(generator)];
    }
    return suffix;
}

// A name taken by another file is tried again with another suffix, this many times at most.
constexpr int maxLinkAttempts = 100;
} // namespace

XAtomicFile::XAtomicFile(const XString& target) : target(target) {}

XAtomicFile::~XAtomicFile()
{
    Discard();
}

bool XAtomicFile::Open()
{
    if (file != nullptr || !tempPath.IsEmpty() || unnamed >= 0) {
        errorString = "XAtomicFile::open: File already opened";
        return false;
    }
    if (target.IsEmpty()) {
        errorString = "XAtomicFile::open: No file name";
        return false;
    }
    targetNotRegular = false;
    systemError = 0;
    const std::string destination = ResolvedTarget(target.CStr());

    // A replaced document keeps who may read it; a new one gets what any new file would. Anything but a regular
    // file is never replaced: renaming over a device, a pipe or a socket would silently put a file in its place.
    struct stat info;
    mode_t mode = NewFileMode();
    if (stat(destination.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            targetNotRegular = true;
            errorString = "XAtomicFile::open: Not a regular file";
            return false;
        }
        mode = info.st_mode & 07777;
    }

#ifdef O_TMPFILE
    // A file with no name until it is complete: a save killed half-way leaves nothing in the folder.
    const int fd = open(FolderOf(destination).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
        fchmod(fd, mode);
        // The device owns its descriptor; this one stays open to give the file its name at the commit.
        unnamed = dup(fd);
        if (unnamed < 0) {
            SetSystemError("[XAtomicFile::open]Create Error:", errno);
            close(fd);
            return false;
        }
        // Named after the file it is to replace; it has no name of its own yet.
        file = std::make_unique<XFile>(XString(destination.c_str()));
        if (!file->OpenDescriptor(fd, XIODevice::WriteOnly)) {
            SetSystemError("[XAtomicFile::open]Create Error:", file->GetSystemError());
            Discard();
            return false;
        }
        resolvedTarget = XString(destination.c_str());
        return true;
    }
    // File systems without unnamed files (and old kernels) say so in these ways; any other error is real.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        SetSystemError("[XAtomicFile::open]Create Error:", errno);
        return false;
    }
#endif
    return OpenNamed(destination, mode);
}

bool XAtomicFile::OpenNamed(const std::string& destination, unsigned mode)
{
    const std::string pattern = TempPattern(destination);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        SetSystemError("[XAtomicFile::open]Create Error:", errno);
        return false;
    }
    tempPath = buffer.data();
    fchmod(fd, mode);
    close(fd);

    file = std::make_unique<XFile>(tempPath);
    if (!file->Open(XIODevice::WriteOnly | XIODevice::Truncate)) {
        SetSystemError("[XAtomicFile::open]Open Error:", file->GetSystemError());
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
    if (!ok) {
        errorString = file->GetErrorString();
        systemError = file->GetSystemError();
        Discard();
        return false;
    }
    // The unnamed file takes its hidden name only now that it is complete, and while it is still open: closed
    // without a name, it would be gone.
    if (unnamed >= 0 && !LinkUnnamed()) {
        Discard();
        return false;
    }
    file->Close();
    if (file->HasError()) {
        errorString = file->GetErrorString();
        systemError = file->GetSystemError();
        Discard();
        return false;
    }
    file.reset();
    if (unnamed >= 0) {
        close(unnamed);
        unnamed = -1;
    }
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

bool XAtomicFile::LinkUnnamed()
{
    const std::string destination = resolvedTarget.CStr();
    const std::string procPath = "/proc/self/fd/" + std::to_string(unnamed);
    for (int attempt = 0; attempt < maxLinkAttempts; ++attempt) {
        std::string name = TempPattern(destination);
        name.replace(name.size() - 6, 6, RandomSuffix());
        // Through /proc, as any user may; without /proc the descriptor itself, as privileged users may.
        int linked = linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT) {
            linked = linkat(unnamed, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        }
        if (linked == 0) {
            tempPath = name.c_str();
            return true;
        }
        if (errno != EEXIST) {
            SetSystemError("[XAtomicFile::commit]Link Error:", errno);
            return false;
        }
    }
    SetSystemError("[XAtomicFile::commit]Link Error:", EEXIST);
    return false;
}

void XAtomicFile::Discard()
{
    if (file != nullptr) {
        file->Close();
        file.reset();
    }
    if (unnamed >= 0) {
        close(unnamed);
        unnamed = -1;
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
    systemError = error;
}
