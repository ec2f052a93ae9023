#include "history/game_history.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace nalle {

// Windows names the user's local application data folder itself (FOLDERID_LocalAppData,
// %LOCALAPPDATA%), wherever the profile lies; the path is kept wide, so a user name in any
// language comes through whole.
std::optional<std::filesystem::path> historyFolderHere()
{
    PWSTR folder = nullptr;
    std::optional<std::filesystem::path> result;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK)
        result = std::filesystem::path(folder) / L"nalle";
    CoTaskMemFree(folder);
    return result;
}

const char* historyFolderHereShown()
{
    return "%LOCALAPPDATA%\\nalle";
}

}  // namespace nalle
