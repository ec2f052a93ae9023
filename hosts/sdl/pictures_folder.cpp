/*
 * Finds the pictures folder by reading the desktop's user-dirs.dirs file, and gives nothing when
 * there is no configuration folder to look in, the file cannot be opened or no folder is found in
 * it.
 */
#include "pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "xdg_user_dirs.h"

namespace nalle {

std::optional<std::filesystem::path> picturesFolder()
{
    const char* homeValue = std::getenv("HOME");
    // A null pointer cannot be made into a std::string, so an unset HOME becomes an empty one,
    // treated below as no home.
    std::string home = homeValue ? homeValue : "";
    const char* configValue = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path config;
    if (configValue && configValue[0] == '/')  // a relative one is not to be used
        config = configValue;
    else if (!home.empty())
        config = std::filesystem::path(home) / ".config";
    else
        return std::nullopt;
    std::ifstream file(config / "user-dirs.dirs", std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<std::string> folder = xdgUserDir(text, "XDG_PICTURES_DIR", home);
    if (!folder) return std::nullopt;
    return std::filesystem::path(*folder);
}

}  // namespace nalle
