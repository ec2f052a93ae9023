/*
 * Passes the game's events on to the summarizer and the page. Each handler tells the summarizer
 * first and the page second; finished summaries come back through the callback given to the
 * summarizer, which sends them to the page as lines.
 */
#include "web_summary.h"

#include <ctime>
#include <string>

#include "kept_games.h"
#include "results_bridge.h"
#include "summary/summary_lines.h"
#include "text/cp437.h"

namespace nalle {

namespace {

std::int64_t monotonicMilliseconds()
{
    // This clock is not moved by changes to the time of day. 2 s and 345,678,901 ns give 2345.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

// The callback holds its own copy of the name, since it outlives the constructor's parameter, and
// names a copy of the game because it gets a const one.
WebSummary::WebSummary(std::string placesName)
    : summarizer_(monotonicMilliseconds, [placesName](const GameSummary& game) {
          GameSummary named = game;
          named.places = placesName;
          nalle_page_game_summary(summaryLines(named).c_str());
      })
{
    nalle_page_kept_games(kPageGamesKept, kPageTextKept);
}

void WebSummary::gameStarted(char mode)
{
    summarizer_.gameStarted(mode);
    nalle_page_game_started();
}

void WebSummary::roundStarted(int place)
{
    summarizer_.roundStarted(place);
    nalle_page_round_started();
}

void WebSummary::keyJudged(const KeyText& typed, const KeyText& letter, KeyVerdict verdict)
{
    summarizer_.keyJudged(typed, letter, verdict);
    // The letter as the game compared it, each byte its code page 437 glyph, in UTF-8.
    std::string shown;
    appendCp437Glyphs(shown, letter);
    // A repeated right letter is marked right as well.
    const bool right = verdict == KeyVerdict::Right || verdict == KeyVerdict::RepeatedRight;
    nalle_page_key_judged(shown.c_str(), right ? 1 : 0);
}

void WebSummary::wordCompleted()
{
    summarizer_.wordCompleted();
    nalle_page_word_completed();
}

void WebSummary::gameEnded(GameEnd end)
{
    summarizer_.gameEnded(end);
    nalle_page_game_ended();
}

}  // namespace nalle
