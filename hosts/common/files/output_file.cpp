#include "files/output_file.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "files/end_signals.h"
#include "text/shown_value.h"
#include "files/temporary_files.h"

namespace nalle {

namespace {

constexpr int kMostLinks = 40;  // as the kernel's own limit on a path's links

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The descriptor a name like /dev/stdout or /dev/fd/3 stands for, or -1. Such a name is
// written through the descriptor itself, at its place and in its mode (appending, say),
// as a shell's own redirection set it up; it may be a pipe with no name to follow.
int namedDescriptor(const std::string& path)
{
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(folder)) continue;
        std::string_view number = std::string_view(path).substr(folder.size());
        int descriptor = 0;
        if (number.empty() || number.size() > 6) return -1;
        for (char digit : number) {
            if (digit < '0' || digit > '9') return -1;
            descriptor = descriptor * 10 + (digit - '0');
        }
        return descriptor;
    }
    return -1;
}

// The path with every symbolic link at its end followed, even one that points nowhere
// yet (writing through it makes its target, as a shell's `>` does).
std::string followLinks(const std::string& path, int& error)
{
    std::string at = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return at;
        std::vector<char> link(PATH_MAX + 1);
        ssize_t length = readlink(at.c_str(), link.data(), PATH_MAX);
        if (length < 0) {
            error = errno;
            return at;
        }
        std::string to(link.data(), static_cast<std::size_t>(length));
        at = to.starts_with('/') ? to : folderOf(at) + "/" + to;
    }
    error = ELOOP;
    return at;
}

bool isLink(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The file an open descriptor is, with every link on the way resolved; empty where the
// system cannot say.
std::string descriptorPath(int descriptor)
{
    std::vector<char> path(PATH_MAX + 1);
    std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    ssize_t length = readlink(link.c_str(), path.data(), PATH_MAX);
    if (length <= 0 || path[0] != '/') return {};
    return std::string(path.data(), static_cast<std::size_t>(length));
}

// A sticky folder anyone may write in, /tmp say, where the system may refuse to follow
// another user's link.
bool inSharedFolder(const std::string& path)
{
    struct stat status {};
    return stat(folderOf(path).c_str(), &status) == 0 && (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
}

// The place with its folder's links resolved, for telling two names of one file apart.
std::string resolvedPlace(const std::string& path)
{
    char* folder = realpath(folderOf(path).c_str(), nullptr);
    if (!folder) return path;
    std::string place = std::string(folder) + "/" + nameOf(path);
    std::free(folder);
    return place;
}

// The permissions a newly created file gets, rather than mkstemp's private 0600.
mode_t newFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int connectedSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    for (int type : {SOCK_STREAM, SOCK_SEQPACKET, SOCK_DGRAM}) {
        int socketDescriptor = socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
        if (socketDescriptor < 0) return -1;
        if (connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return socketDescriptor;
        int error = errno;
        close(socketDescriptor);
        errno = error;
        if (error != EPROTOTYPE) return -1;
    }
    return -1;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A replaced file's bytes reach the disk before its name does, so that whatever happens
// to the machine the name shows the old file or the new one, never a part of it. The
// rename itself is not waited for: a crash may undo it, leaving the old file, which a run
// of the same script makes again.
bool syncedData(int descriptor)
{
    return fdatasync(descriptor) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path))
{
    if (path_ == "-") {
        kind_ = Kind::StandardOutput;
        descriptor_ = STDOUT_FILENO;
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) fail(systemError(errno));
        exists_ = true;
        device_ = status.st_dev;
        inode_ = status.st_ino;
        return;
    }
    if (path_.empty() || path_.back() == '/') fail({"ei ole tiedoston nimi", "not a file name"});
    struct stat status {};
    bool exists = stat(path_.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) fail({"se on kansio", "is a folder"});
    if (exists) {
        exists_ = true;
        device_ = status.st_dev;
        inode_ = status.st_ino;
    }
    if (int named = namedDescriptor(path_); named >= 0) {
        kind_ = Kind::Direct;
        descriptor_ = fcntl(named, F_DUPFD_CLOEXEC, 0);
        if (descriptor_ < 0) fail(systemError(errno));
        if (!exists && fstat(descriptor_, &status) == 0) {
            exists_ = true;
            device_ = status.st_dev;
            inode_ = status.st_ino;
        }
        return;
    }
    if (exists && !S_ISREG(status.st_mode)) {
        nullDevice_ = isNullDevice(path_);
        openDirect(path_);
        return;
    }
    target_ = isLink(path_) ? linkTarget() : path_;
    resolved_ = resolvedPlace(target_);
    if (exists && status.st_nlink > 1) {
        inPlace_ = true;
        openDirect(target_);
        return;
    }
    // A file this user may not write is not replaced behind its back either.
    if (exists && access(target_.c_str(), W_OK) != 0) fail(systemError(errno));
    openReplacement(exists ? std::optional<Kept>(Kept{status.st_mode, status.st_uid, status.st_gid}) : std::nullopt);
}

OutputFile::~OutputFile()
{
    discard();
}

std::string OutputFile::linkTarget()
{
    // Through the link as the kernel follows it, its rules for links in shared folders
    // included: to what is there, or else to a file made where the link points.
    int descriptor = open(path_.c_str(), O_PATH | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        // The file made is remembered as a temporary one until it is put in place, so
        // that a signal or running out of memory takes it away again, as a failure does.
        EndSignalsHeld held;
        descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, newFileMode());
        madeTarget_ = descriptor >= 0;
        if (madeTarget_) {
            std::string made = descriptorPath(descriptor);
            if (!made.empty()) targetSlot_ = rememberTemporaryFile(made.c_str());
        }
    }
    if (descriptor < 0) {
        if (errno == EACCES && inSharedFolder(path_))
            fail({"jaetussa kansiossa oleva linkki, jota järjestelmä ei seuraa tälle käyttäjälle",
                  "a link in a shared folder that the system does not follow for this user"});
        fail(systemError(errno));
    }
    std::string target = descriptorPath(descriptor);
    close(descriptor);
    if (!target.empty()) return target;
    int error = 0;
    target = followLinks(path_, error);
    if (error != 0) fail(systemError(error));
    return target;
}

void OutputFile::openDirect(const std::string& where)
{
    kind_ = Kind::Direct;
    descriptor_ = open(where.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0 && errno == ENXIO) {
        struct stat status {};
        if (stat(where.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) descriptor_ = connectedSocket(where);
    }
    if (descriptor_ < 0) fail(systemError(errno));
}

void OutputFile::openReplacement(const std::optional<Kept>& existing)
{
    kind_ = Kind::Replaced;
    // Short, so a name as long as the system allows still leaves room for it.
    std::string pattern = folderOf(target_) + "/.nalleXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    {
        EndSignalsHeld held;
        descriptor_ = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor_ >= 0) temporarySlot_ = rememberTemporaryFile(name.data());
    }
    if (descriptor_ < 0 && existing && (errno == EACCES || errno == EPERM) && access(target_.c_str(), W_OK) == 0) {
        // A file this user may write in a folder he may not: written in place, as a
        // shell's redirection would, and said so.
        std::fprintf(stderr, "nalle: %s\n",
                     (shownValue(path_) + TwoLanguages{" kirjoitetaan paikallaan: sen kansioon ei voi tehdä uutta tiedostoa",
                                                       " is written in place: its folder takes no new file"})
                         .line()
                         .c_str());
        inPlace_ = true;
        openDirect(target_);
        return;
    }
    if (descriptor_ < 0) fail(systemError(errno));
    temporaryPath_ = name.data();
    if (!existing) {
        fchmod(descriptor_, newFileMode());
        return;
    }
    mode_t mode = existing->mode & 07777;
    // Another owner's set-id bits are not handed to a file this user owns.
    if (fchown(descriptor_, existing->owner, existing->group) != 0) mode &= ~mode_t{S_ISUID | S_ISGID};
    fchmod(descriptor_, mode);
}

void OutputFile::append(std::string_view bytes)
{
    if (!writeAll(descriptor_, bytes)) fail(systemError(errno));
    written_ += bytes.size();
}

void OutputFile::overwrite(std::uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t wrote = pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) fail(systemError(wrote < 0 ? errno : EIO));
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
        offset += static_cast<std::uint64_t>(wrote);
    }
}

void OutputFile::finish()
{
    if (inPlace_ && ftruncate(descriptor_, static_cast<off_t>(written_)) != 0) fail(systemError(errno));
    // What is written straight into is as durable as a shell's redirection would make it.
    if (kind_ == Kind::Replaced && !syncedData(descriptor_)) fail(systemError(errno));
}

void OutputFile::put()
{
    if (kind_ != Kind::Replaced) return;
    int closed = close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) fail(systemError(errno));
    {
        // Renamed and forgotten at once: once in place, the file made through a link is the
        // output, which a signal must not take away.
        EndSignalsHeld held;
        if (rename(temporaryPath_.c_str(), target_.c_str()) != 0) fail(systemError(errno));
        forgetTemporaryFile(temporarySlot_);
        temporarySlot_ = -1;
        temporaryPath_.clear();
        forgetTemporaryFile(targetSlot_);
        targetSlot_ = -1;
        madeTarget_ = false;
    }
}

bool isNullDevice(const std::string& path)
{
    struct stat status {};
    struct stat null {};
    return stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 &&
           status.st_rdev == null.st_rdev;
}

std::FILE* unnamedTemporaryFile()
{
    return std::tmpfile();
}

bool OutputFile::sameFileAs(const OutputFile& other) const
{
    if (nullDevice_ && other.nullDevice_) return false;
    if (exists_ && other.exists_) return device_ == other.device_ && inode_ == other.inode_;
    return !resolved_.empty() && resolved_ == other.resolved_;
}

void OutputFile::fail(const TwoLanguages& what)
{
    int error = errno;
    discard();
    errno = error;
    throw OutputError(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(path_) + ": " + what);
}

void OutputFile::discard()
{
    if (descriptor_ >= 0 && kind_ != Kind::StandardOutput) close(descriptor_);
    descriptor_ = -1;
    // The empty file made through a dangling link goes again with the failed run.
    EndSignalsHeld held;
    if (madeTarget_) unlink(target_.c_str());
    madeTarget_ = false;
    forgetTemporaryFile(targetSlot_);
    targetSlot_ = -1;
    if (temporaryPath_.empty()) return;
    unlink(temporaryPath_.c_str());
    forgetTemporaryFile(temporarySlot_);
    temporarySlot_ = -1;
    temporaryPath_.clear();
}

}  // namespace nalle
