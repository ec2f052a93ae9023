#include "pictures_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace nalle {

std::string windowsPicturesFolder()
{
    PWSTR folder = nullptr;
    std::string result;
    if (SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &folder) == S_OK) {
        int bytes = WideCharToMultiByte(CP_UTF8, 0, folder, -1, nullptr, 0, nullptr, nullptr);
        if (bytes > 1) {
            result.resize(static_cast<std::size_t>(bytes - 1));
            WideCharToMultiByte(CP_UTF8, 0, folder, -1, result.data(), bytes, nullptr, nullptr);
            if (result.back() != '\\') result += '\\';
        }
    }
    CoTaskMemFree(folder);
    return result;
}

}  // namespace nalle
