#include "pictures_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace nalle {

// Windows names the user's Pictures folder itself (FOLDERID_Pictures), wherever the user has
// moved it, and makes it if it is missing.
std::optional<std::filesystem::path> picturesFolder()
{
    PWSTR folder = nullptr;
    std::optional<std::filesystem::path> result;
    if (SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &folder) == S_OK) result.emplace(folder);
    CoTaskMemFree(folder);
    return result;
}

}  // namespace nalle
