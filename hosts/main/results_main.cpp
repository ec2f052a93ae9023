#include "results_main.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "exit_codes.h"
#include "game.h"
#include "headless_host.h"
#include "history/game_history.h"
#include "places/place_choice.h"
#include "platform.h"
#include "recording/key_script.h"
#include "recording/recording_file.h"
#include "screen.h"
#include "summary/results_table.h"
#include "summary/game_summarizer.h"

namespace nalle {

namespace {

// The games of one kept recording, played again on the runner's host.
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

}  // namespace

int printResults()
{
    auto folder = historyFolderHere();
    std::vector<KeptGame> kept;
    if (folder) {
        for (const auto& path : keptRecordings(*folder)) {
            try {
                KeyScript script = readKeyScript(readScriptFile(path.string(), "recording"));
                if (!script.recording) throw KeyScriptError("not a recording");
                if (script.damage) {
                    // The reader would play up to the damage; a kept file is all or nothing.
                    std::string damage = *script.damage;
                    const std::string playedOn = "; replayed up to there";
                    if (damage.ends_with(playedOn)) damage.resize(damage.size() - playedOn.size());
                    throw KeyScriptError(damage);
                }
                std::string started = historyNameTime(path.filename().string()).value_or("");
                for (GameSummary& game : replayGames(script)) kept.push_back({started, std::move(game)});
            } catch (const std::exception& error) {
                std::fprintf(stderr, "nalle: ohitan vioittuneen tiedoston (a damaged file skipped) %s: %s\n",
                             path.string().c_str(), error.what());
            }
        }
    }
    std::fputs(resultsTable(kept).c_str(), stdout);
    if (folder) std::printf("\nPelit pidetään tallessa kansiossa %s\n", folder->string().c_str());
    return kExitDone;
}

}  // namespace nalle
