#pragma once

#include <filesystem>
#include <optional>

namespace nalle {

// The folder where the desktop keeps the player's pictures, where it names one: the XDG
// pictures folder of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset). The folder need
// not exist yet.
std::optional<std::filesystem::path> picturesFolder();

}  // namespace nalle
