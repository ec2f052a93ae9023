/*
 * Reads the input as a kept recording, checks what the reader tells about cut or damaged text,
 * then plays the games again and checks their summaries. The reader's answer is held against a
 * count of whole lines made here on its own. Only a script that passed those checks is replayed,
 * through a counted host on a virtual clock.
 */
#include "kept_games_case.h"

#include <string>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "counted_host.h"
#include "game.h"
#include "headless_host.h"
#include "history/game_history.h"
#include "illegal_function_call.h"
#include "places/place_choice.h"
#include "platform.h"
#include "screen.h"
#include "summary/game_summarizer.h"
#include "summary_checks.h"

namespace nalle::fuzzing {
namespace {

// Reads script.recording without a test, so the caller must have made sure it is there. The steps
// go to the headless host itself, while the game sees it only through the counting wrapper.
// ProgramStop is a normal end; the fatal error fails the case.
std::vector<GameSummary> playedAgain(const KeyScript& script)
{
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, script.recording->startHundredths / 100.0);
    host.keepEvents(false);
    host.addSteps(script.steps());
    CountedHost counted(host);
    std::vector<GameSummary> games;
    GameSummarizer summarizer([&] { return host.elapsedMilliseconds(); },
                              [&](const GameSummary& game) { games.push_back(game); });
    Platform platform(screen, keys, counted, summarizer);
    Game game(platform, scriptChoice(script).places);
    try {
        game.run();
    } catch (const ProgramStop&) {
    } catch (const IllegalFunctionCall& error) {
        throw CaseFailure(std::string("the game stopped on ") + error.what());
    }
    // The callback fills games, so the summarizer is finished before the list is returned.
    summarizer.finish();
    return games;
}

void requireSaneGames(const std::vector<GameSummary>& games)
{
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameSummary& game = games[i];
        require(game.number == static_cast<int>(i) + 1, "games not numbered from 1");
        require(!game.rounds.empty(), "a game with no round");
        require(game.misses() <= 7, "more than seven wrong letters in a game");
        // Read this as "if lost, then seven misses": a game with another outcome passes here with
        // any count the line above allows.
        require(game.outcome != GameOutcome::Lost || game.misses() == 7, "a game lost without seven wrong letters");
        require(game.outcome != GameOutcome::Won || game.words() == 9, "a game won without nine words");
        for (std::size_t r = 0; r < game.rounds.size(); ++r) {
            const RoundSummary& round = game.rounds[r];
            require(round.number == static_cast<int>(r) + 1, "rounds not numbered from 1");
            require(round.milliseconds >= 0, "a round of negative time");
            // Keys may be left out only once the round's list has reached kMostRoundKeys.
            require(round.keysLeftOut == 0 || round.keys.size() >= static_cast<std::size_t>(kMostRoundKeys),
                    "keys left out of a round that had room for them");
        }
    }
}

}  // namespace

void keptGamesCase(std::span<const std::uint8_t> input)
{
    const std::string text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::size_t lastBreak = text.rfind('\n');
    // Length of the text up to and including its last line feed. "a\nbc" gives 2 of 4 bytes, so
    // its last line is cut; "a\n" gives 2 of 2, so none is. Without a line feed it is 0, and no
    // cut may be told.
    const std::size_t whole = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    KeptRecording kept;
    try {
        kept = readKeptRecording(text);
    } catch (const KeyScriptError& error) {
        requireOneLine(error.what(), "a refusal of more than one line");
        return;
    }
    require(kept.lastLineCut == (whole > 0 && whole < text.size()), "a cut last line not told, or told of none");
    if (!kept.script) {
        require(whole == 0, "a file with whole lines read as no game");
        return;
    }
    require(kept.script->recording.has_value(), "a kept file read as a plain key script");
    // The reader may not take steps from beyond the last whole line.
    require(kept.script->end <= whole, "steps read from a cut last line");
    if (kept.damage) require(kept.damage->line().find_first_of("\r\n") == std::string::npos, "damage told in two lines");
    const std::vector<GameSummary> games = playedAgain(*kept.script);
    requireSaneGames(games);
    requireSaneSummaries(games);
}

}  // namespace nalle::fuzzing
