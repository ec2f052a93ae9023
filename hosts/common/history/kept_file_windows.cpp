#include "history/kept_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace nalle {

namespace fs = std::filesystem;

// Windows has no modes to set: a folder in the user's own profile is the user's.
bool makeFoldersPrivately(const fs::path& folder, std::error_code& error)
{
    fs::create_directories(folder, error);
    return !error;
}

// The C library opens a file without FILE_SHARE_DELETE, so while the window has it open
// no other program can remove it: the open file is its own hold.
int createHeldFile(const fs::path& path)
{
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

bool removeUnlessHeld(const fs::path& path)
{
    std::error_code error;
    return fs::remove(path, error) && !error;
}

}  // namespace nalle
