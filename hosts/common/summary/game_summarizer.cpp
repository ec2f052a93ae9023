/*
 * Builds one game summary at a time from the calls of the running game. A round opens inside an
 * open game, gathers its keys, and moves into the game's list when its word is completed, the next
 * round starts or the game closes. Closing the game hands it to the sink. Rounds, keys and ends
 * that arrive with nothing open for them are ignored.
 */
#include "summary/game_summarizer.h"

#include <utility>

#include "place_table.h"
#include "recording/key_script.h"
#include "text/cp437.h"

namespace nalle {

GameSummarizer::GameSummarizer(Clock clock, GameSink sink) : clock_(std::move(clock)), sink_(std::move(sink)) {}

void GameSummarizer::gameStarted(char mode)
{
    // A game still open goes to the sink first, with its outcome still at the default, left.
    closeGame();
    game_.emplace();
    // The number is not used up until closeGame() sends the game, so one without rounds passes its
    // number on to the next.
    game_->number = gamesSeen_ + 1;
    game_->mode = mode == 'K' ? 'K' : 'V';
    gameStart_ = clock_();
    game_->startMilliseconds = gameStart_;
}

void GameSummarizer::roundStarted(int place)
{
    if (!game_) return;
    const std::int64_t now = clock_();
    if (round_) closeRound(false, now);
    round_.emplace();
    roundKeys_ = 0;
    round_->number = static_cast<int>(game_->rounds.size()) + 1;
    // A place outside the table still opens a round, with place 0 and empty names.
    if (place >= 1 && place <= kPlaceCount) {
        const PlaceRecord& record = placeTable()[static_cast<std::size_t>(place - 1)];
        round_->place = place;
        round_->country = record.country;
        round_->capital = record.capital;
        const bool capitals = game_->mode == 'K';
        round_->question = capitals ? record.country : record.capital;
        round_->answer = capitals ? record.capital : record.country;
    }
    roundStart_ = now;
    // A round that ends before any key then lasts 0 ms, instead of being measured to a key of the
    // round before.
    lastKey_ = now;
}

void GameSummarizer::keyJudged(const KeyText& typed, const KeyText& letter, KeyVerdict verdict)
{
    if (!round_) return;
    lastKey_ = clock_();
    // The count is compared before it goes up: keys 1 to 1000 are written out, and the 1001st is
    // the first only counted.
    if (roundKeys_++ < kMostRoundKeys)
        round_->keys += keyScriptText(typed);
    else
        ++round_->keysLeftOut;
    if (verdict != KeyVerdict::Wrong) return;
    // As the list after "EI SOVI:" shows it: each byte as its code page 437 glyph.
    appendCp437Glyphs(round_->wrong, letter);
    ++round_->misses;
}

void GameSummarizer::wordCompleted()
{
    if (round_) closeRound(true, lastKey_);
}

void GameSummarizer::gameEnded(GameEnd end)
{
    if (!game_) return;
    // A lost round ended with the key that burst the balloon.
    if (round_) closeRound(false, lastKey_);
    game_->outcome = end == GameEnd::Won ? GameOutcome::Won : GameOutcome::Lost;
    closeGame();
}

void GameSummarizer::finish()
{
    // A second call finds no open game and does nothing.
    closeGame();
}

void GameSummarizer::closeRound(bool solved, std::int64_t end)
{
    round_->solved = solved;
    round_->milliseconds = end - roundStart_;
    game_->rounds.push_back(std::move(*round_));
    // Moving from the optional leaves it holding a value; the reset is what marks that no round is
    // open.
    round_.reset();
}

void GameSummarizer::closeGame()
{
    if (!game_) return;
    if (round_) closeRound(false, clock_());
    game_->milliseconds = clock_() - gameStart_;
    // A run that stops between the mode key and the first round has shown no game.
    if (!game_->rounds.empty()) {
        ++gamesSeen_;
        sink_(*game_);
    }
    game_.reset();
}

}  // namespace nalle
