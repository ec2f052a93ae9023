#pragma once

#include <random>
#include <string>
#include <vector>

#include "game_session.h"
#include "screen_kind.h"
#include "soak_record.h"

namespace nalle::testing {

// A seeded random player for one session of the game: it answers every wait from what
// the screen shows, mixes in noise keys (any of the 256 codes, extended keys, bursts
// pushed straight into the keyboard queue past its 15 places), and plays each game to
// a plan: win it by typing the answer's letters with a few wrong keys among them, lose
// it with random guesses, or leave with ESC at a continue prompt. After its last game
// it leaves with ESC at the end prompt. Everything odd goes into the record.
class SoakPlayer {
public:
    SoakPlayer(std::mt19937_64& random, SoakRecord& record, int gamesInSession);

    void operator()(GameSession& session);

    // The session may end now: every game it began has an outcome.
    bool gamesFinished() const;
    bool escapeSent() const { return escapeSent_; }

private:
    void beginGame();
    void onRound(GameSession& session);
    void onContinuePrompt(GameSession& session);
    void onEnding(GameSession& session, Outcome outcome);
    void finishGame(GameSession& session, Outcome outcome);

    // Noise: a random key that `allowed` accepts.
    template <typename Allowed> KeyText noiseKey(Allowed allowed);
    // With chance p, a burst of noise; returns the keys the queue took.
    template <typename Allowed>
    std::vector<KeyText> maybeBurst(GameSession& session, Allowed allowed, double p);
    void typeEscape(GameSession& session);  // leaves the game at a prompt
    // Typed after the keys in the queue; noted in the record like every key made here.
    void typeKey(GameSession& session, const KeyText& key);
    void typeKeys(GameSession& session, const std::string& keys);
    bool pushKey(GameSession& session, const KeyText& key);  // false: the full queue lost it
    void note(const KeyText& key);
    std::string withRandomCase(const std::string& letters);
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    void problem(const GameSession& session, const std::string& what);

    GameRecord& game() { return record_.games.back(); }
    bool inGame() const { return gameOpen_; }

    std::mt19937_64& random_;
    SoakRecord& record_;
    int gamesLeft_;
    bool gameOpen_ = false;
    bool escapeSent_ = false;
    bool stopped_ = false;  // something went wrong: type nothing more
    ScreenKind lastKind_ = ScreenKind::Other;
    int leaveAfterRound_ = 0;
    long stepsThisGame_ = 0;
};

}  // namespace nalle::testing
