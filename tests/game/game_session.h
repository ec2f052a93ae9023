#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "headless_host.h"
#include "platform.h"

namespace nalle::testing {

// The real game on the headless host, driven by a test: whenever the game waits for a key and
// none is left, the test's step function looks at the screen and types the next keys. Typing
// nothing ends the run there.
class GameSession {
public:
    using Step = std::function<void(GameSession&)>;

    // The game asks from `places` (every place unless given).
    explicit GameSession(double startClock = 0.0, PlaceSet places = {});

    // Runs from program start; returns when the game exits or the steps stop typing.
    void play(const Step& step);
    void type(std::string_view keys);  // one byte per key
    void typeKey(const KeyText& key);

    // The screen read back as 25 rows of 40 characters (UTF-8), row and column from 1.
    std::string row(int row) const;
    std::string textAt(int row, int column, int length) const;
    // The current question and its answer from the place table (UTF-8).
    std::string question() const;
    std::string answerFor(const std::string& question) const;
    // Keys that reveal every letter of the answer, lower case, in order of first occurrence.
    std::string lettersOf(const std::string& answerUtf8) const;
    // Every key typed so far, in order: a script that replays this run.
    const std::vector<KeyText>& typedKeys() const { return typedKeys_; }

    Screen screen;
    KeyQueue keys;
    HeadlessHost host;
    Platform platform;
    Game game;
    std::string mode = "V";

private:
    const std::string& screenTextNow() const;  // read back once per change of the screen

    bool typed_ = false;
    std::vector<KeyText> typedKeys_;
    mutable std::optional<std::uint64_t> textVersion_;
    mutable std::string text_;
};

}  // namespace nalle::testing
