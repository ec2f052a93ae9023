/*
 * Writes a file by way of a temporary one that takes the target's name only once every byte is
 * written and the descriptor closed. The constructor makes the temporary file, commit fills and
 * renames it, and discard, shared by the failures and the destructor, removes what is left. An
 * open descriptor_ and a non-empty temporaryPath_ mark what discard still has to clean up.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace nalle {

namespace {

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

// The permissions a newly created file gets, rather than mkstemp's private 0600.
mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path))
{
    struct stat status {};
    if (path_.empty() || path_.back() == '/') fail("not a file name");
    if (stat(path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) fail("is a folder");
    // In the target's own folder, so that the rename stays within one file system: "out/a.png"
    // gives "out/.a.png.XXXXXX".
    std::string pattern = folderOf(path_) + "/." + nameOf(path_) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) fail(std::strerror(errno));
    temporaryPath_ = name.data();
    fchmod(descriptor_, newFileMode());
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::commit(std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Saved first, as the calls in discard may change errno.
            int error = errno;
            discard();
            fail(std::strerror(error));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    int closed = close(descriptor_);
    // Forgotten even when close failed, so that discard does not close the same number twice.
    descriptor_ = -1;
    if (closed != 0 || rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        int error = errno;
        discard();
        fail(std::strerror(error));
    }
    // The temporary name is gone after the rename; the destructor must not unlink it.
    temporaryPath_.clear();
}

void OutputFile::fail(const std::string& what) const
{
    throw OutputError("cannot write " + path_ + ": " + what);
}

void OutputFile::discard()
{
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

}  // namespace nalle
