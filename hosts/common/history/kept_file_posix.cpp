#include "history/kept_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nalle {

namespace fs = std::filesystem;

bool makeFoldersPrivately(const fs::path& folder, std::error_code& error)
{
    fs::path at;
    for (const fs::path& part : folder) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    struct stat status {};
    int problem = ::stat(folder.c_str(), &status) != 0 ? errno : S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    error = std::error_code(problem, std::generic_category());
    return problem == 0;
}

// The hold is an flock(2) lock, taken by the writer for as long as the file is open; the
// lock goes with the descriptor, so a window that dies holds nothing any more. A file
// system with no such locks (some network ones) keeps the game all the same, unheld.
int createHeldFile(const fs::path& path)
{
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return -1;
    // Nobody else has the new file open yet, so this cannot wait.
    (void)::flock(descriptor, LOCK_EX | LOCK_NB);
    return descriptor;
}

bool removeUnlessHeld(const fs::path& path)
{
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Removed while this program holds the lock, so no writer can take it in between.
    // Where the file system has no locks, nothing tells a file in use: it goes as it did
    // before there were holds.
    bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    bool removed = !held && ::unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

}  // namespace nalle
