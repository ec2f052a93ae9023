#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recording/recording_file.h"

namespace nalle {

// The games played in the window, kept on the player's machine as recordings, one file a
// play of the program: $XDG_STATE_HOME/nalle/, else ~/.local/state/nalle/ (on Windows
// %LOCALAPPDATA%\nalle\). Names are "nalle-YYYYMMDD-HHMMSS-PID.rec", so they sort by the
// time the play started.

// The folder, from the two environment values (either may be missing); nothing when
// there is neither. An XDG_STATE_HOME that is not an absolute path is ignored, as the XDG
// rules say.
std::optional<std::filesystem::path> historyFolder(const char* xdgStateHome, const char* home);

// The folder of this machine and user, where the window keeps its games and --tulokset
// reads them; nothing when the system names none.
std::optional<std::filesystem::path> historyFolderHere();

struct HistoryLimits {
    std::size_t recordings = 200;
    std::uintmax_t bytes = 8u << 20;
};

// A recording's name for a play started at this local time by this process.
std::string historyName(std::time_t started, long processId);
// The start time in a history name, "30.12.2026 11:40"; nothing for other names.
std::optional<std::string> historyNameTime(const std::string& name);

// The kept recordings, oldest first. A missing folder has none.
std::vector<std::filesystem::path> keptRecordings(const std::filesystem::path& folder);

// Removes the oldest recordings until no more than the limits are left, never `keep` (the
// one being written). Files it cannot remove or measure are passed over.
void trimHistory(const std::filesystem::path& folder, const HistoryLimits& limits,
                 const std::optional<std::filesystem::path>& keep = std::nullopt);

// A new recording in the folder (made, private to the user, if missing); nothing, after
// one line on stderr, when it cannot be made: the game goes on without it.
struct HistoryRecording {
    std::filesystem::path path;
    std::unique_ptr<RecordingFile> file;
};
std::optional<HistoryRecording> startHistoryRecording(const std::filesystem::path& folder, std::time_t started,
                                                      long processId);

}  // namespace nalle
