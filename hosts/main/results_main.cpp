#include "results_main.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "exit_codes.h"
#include "files/out_of_memory.h"
#include "files/output_file.h"
#include "game.h"
#include "headless_host.h"
#include "history/game_history.h"
#include "history/summary_cache.h"
#include "places/place_choice.h"
#include "platform.h"
#include "recording/key_script.h"
#include "recording/recording_file.h"
#include "screen.h"
#include "summary/game_summarizer.h"
#include "summary/results_table.h"
#include "text/shown_value.h"

namespace nalle {

namespace fs = std::filesystem;

namespace {

// The games of one kept recording, played again on the runner's host: the game tells the
// summary what happened, as it did while it was played.
std::vector<GameSummary> replayGames(const KeyScript& script)
{
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, script.recording->startHundredths / 100.0);
    host.keepEvents(false);
    host.addSteps(script.steps());
    std::vector<GameSummary> games;
    GameSummarizer observer([&] { return host.elapsedMilliseconds(); },
                            [&](const GameSummary& game) { games.push_back(game); });
    Platform platform(screen, keys, host, observer);
    Game game(platform, scriptChoice(script).places);
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
    observer.finish();
    return games;
}

// The games of one kept file. A last line cut short (a full disk, a lost machine) is left
// out without a word, the window writing one line at a time; damage before the end gives
// the games up to it, said in one line (and the file is not cached, so that it is said
// every time); an empty file holds no game and is no fault.
std::vector<GameSummary> gamesOfFile(const fs::path& path, bool& damaged)
{
    KeptRecording kept = readKeptRecording(readScriptFile(path.string(), kRecording));
    damaged = kept.damage.has_value();
    if (!kept.script) return {};
    if (kept.damage)
        std::fprintf(stderr, "nalle: tiedosto luettiin vioittuneeseen kohtaan asti / read up to its damage: %s: %s\n",
                     shownPath(path.string()).c_str(), shownValue(kept.damage->line()).c_str());
    return replayGames(*kept.script);
}

// "30.12.2026 11:40": when the game's mode key was taken, from the play's start in the
// file's name and the game's time into the play.
std::string startedAt(const std::string& name, const GameSummary& game)
{
    std::optional<std::time_t> playStart = historyNameStart(name);
    if (!playStart) return historyNameTime(name).value_or("");
    std::time_t started = *playStart + static_cast<std::time_t>(game.startMilliseconds / 1000);
    std::tm local{};
    localtime_r(&started, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cache is only a shortcut: a folder where it cannot be written is played again the
// next time.
void writeCache(const fs::path& path, const std::vector<CachedRecording>& recordings)
{
    try {
        OutputFile(path.string()).commit(summaryCacheText(recordings));
    } catch (const OutputError&) {
    }
}

// The games of every recording kept in the folder, oldest first (a damaged one's up to the
// damage): from the cache for a file unchanged since it was played again, else played again
// now, and the cache written anew when `updateCache` says so.
std::vector<CachedRecording> keptRecordingsIn(const fs::path& folder, bool updateCache)
{
    const fs::path cachePath = folder / kSummaryCacheName;
    std::map<std::string, CachedRecording> cached;
    for (CachedRecording& recording : readSummaryCache(fileText(cachePath)))
        cached.emplace(recording.name, std::move(recording));
    std::vector<CachedRecording> now;      // every file read, damaged ones included
    std::vector<CachedRecording> toCache;  // the ones whose games are whole
    bool changed = false;
    for (const fs::path& path : keptRecordings(folder)) {
        CachedRecording recording;
        bool damaged = false;
        if (!measureRecording(path, recording)) continue;
        auto it = cached.find(recording.name);
        if (it != cached.end() && it->second.size == recording.size && it->second.modified == recording.modified) {
            recording.games = std::move(it->second.games);
        } else {
            // A file passed over is not cached: it is said again each time.
            try {
                recording.games = gamesOfFile(path, damaged);
                changed = true;
            } catch (const KeyScriptError& failure) {
                std::fprintf(stderr, "nalle: vioittunut tiedosto ohitettiin / a damaged file skipped: %s: %s\n",
                             shownPath(path.string()).c_str(), shownValue(failure.what()).c_str());
                continue;
            } catch (const RecordingFileError& failure) {
                std::fprintf(stderr, "nalle: tiedostoa ei voi lukea / a file cannot be read: %s\n",
                             shownValue(failure.what()).c_str());
                continue;
            }
        }
        if (!damaged) toCache.push_back(recording);
        now.push_back(std::move(recording));
    }
    if (updateCache && (changed || toCache.size() != cached.size())) writeCache(cachePath, toCache);
    return now;
}

}  // namespace

std::vector<GameSummary> keptGamesIn(const std::filesystem::path& folder, bool keepCache)
{
    std::vector<GameSummary> games;
    for (CachedRecording& recording : keptRecordingsIn(folder, keepCache))
        for (GameSummary& game : recording.games) games.push_back(std::move(game));
    return games;
}

int printResults()
{
    endOnOutOfMemory();
    auto folder = historyFolderHere();
    std::vector<KeptGame> kept;
    if (folder) {
        std::error_code error;
        fs::directory_iterator probe(*folder, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            std::fprintf(stderr, "nalle: pelikansiota ei voi lukea / cannot read the folder of kept games: %s: %s\n",
                         shownPath(folder->string()).c_str(), error.message().c_str());
            return kExitFailure;
        }
        for (const CachedRecording& recording : keptRecordingsIn(*folder, true))
            for (const GameSummary& game : recording.games) kept.push_back({startedAt(recording.name, game), game});
    }
    std::fputs(resultsTable(kept).c_str(), stdout);
    if (folder) std::printf("\nPelit tallennetaan kansioon %s\n", shownPath(folder->string()).c_str());
    return kExitDone;
}

}  // namespace nalle
