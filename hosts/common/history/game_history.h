#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recording/key_script.h"
#include "recording/recording_file.h"

namespace nalle {

// The games played in the window, kept on the player's machine as recordings, one file a
// play of the program that reached a game: $XDG_STATE_HOME/nalle/, else
// ~/.local/state/nalle/ (on Windows %LOCALAPPDATA%\nalle\).
//
// Names are "nalle-NNNNNN-YYYYMMDD-HHMMSS.rec": a number one past the highest kept, then
// the local time the play started. The number orders them, so a clock set back cannot put
// a new play behind the old ones; the time is only shown. Names of the older form,
// "nalle-YYYYMMDD-HHMMSS-PID.rec", are still read, and come before every numbered one.

// The folder, from the two environment values (either may be missing); nothing when
// there is neither. An XDG_STATE_HOME that is not an absolute path is ignored, as the XDG
// rules say.
std::optional<std::filesystem::path> historyFolder(const char* xdgStateHome, const char* home);

// The folder of this machine and user, where the window keeps its games and --tulokset
// reads them; nothing when the system names none.
std::optional<std::filesystem::path> historyFolderHere();
// That folder as the help names it, from where the system takes it.
const char* historyFolderHereShown();

struct HistoryLimits {
    std::size_t recordings = 200;
    std::uintmax_t bytes = 8u << 20;
};

// A recording's name: its number in the history and the local time its play started.
std::string historyName(std::uint64_t sequence, std::time_t started);
// The start time in a history name of either form, "30.12.2026 11:40"; nothing for
// other names.
std::optional<std::string> historyNameTime(const std::string& name);
// The start time in a history name, as a time; nothing for other names.
std::optional<std::time_t> historyNameStart(const std::string& name);

// The kept recordings, oldest first: the older names by their time, then the numbered
// ones by number. A missing folder has none.
std::vector<std::filesystem::path> keptRecordings(const std::filesystem::path& folder);

// Removes recordings until what is left is within the limits, keeping the newest that fit:
// one larger than the byte limit by itself goes alone, making no room at the others'
// cost; an empty one (a play that ended before its first line) goes too. A recording that
// a window is still writing (held, see startHistoryRecording), `keep`, and files it cannot
// remove or measure are passed over.
void trimHistory(const std::filesystem::path& folder, const HistoryLimits& limits,
                 const std::optional<std::filesystem::path>& keep = std::nullopt);

// A new recording in the folder, the folders on the way made private to the user where
// missing (folders that were there are left as they are). The file is made new, never
// opened over another (a taken name takes the next number), and held for as long as it
// is open, so another window's trim leaves it alone. Nothing, after one line on stderr,
// when it cannot be made: the game goes on without it.
struct HistoryRecording {
    std::filesystem::path path;
    std::unique_ptr<RecordingFile> file;
};
std::optional<HistoryRecording> startHistoryRecording(const std::filesystem::path& folder, std::time_t started);

// A kept recording read back as far as it is whole. The window writes one line at a time,
// so a play ended by a full disk or a lost machine leaves a cut last line: that line is
// left out and the rest is played. A file with no whole first line (empty, say) holds no
// game and is no damage either. Throws KeyScriptError when it is no recording at all.
struct KeptRecording {
    std::optional<KeyScript> script;    // nothing: no game in it
    bool lastLineCut = false;           // a cut last line was left out
    std::optional<TwoLanguages> damage;  // damage before the end; played up to it
};
KeptRecording readKeptRecording(std::string text);

}  // namespace nalle
