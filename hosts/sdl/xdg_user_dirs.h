#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nalle {

// The folder a line NAME="..." of user-dirs.dirs names (NAME is XDG_PICTURES_DIR, say), read
// as xdg-user-dirs reads it: "$HOME/..." or an absolute path, backslash escapes, the last
// line for the name wins. None when no line names it or the line is not of that form, and
// none for the home folder itself, which is how the file says the folder is not kept.
std::optional<std::string> xdgUserDir(std::string_view userDirsText, std::string_view name, const std::string& home);

}  // namespace nalle
