/*
 * Takes the history folder from the environment, passing both variables on unchecked, null when
 * unset.
 */
#include "history/game_history.h"

#include <cstdlib>

namespace nalle {

std::optional<std::filesystem::path> historyFolderHere()
{
    return historyFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

const char* historyFolderHereShown()
{
    return "$XDG_STATE_HOME/nalle, ~/.local/state/nalle";
}

}  // namespace nalle
