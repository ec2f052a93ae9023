#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "key_queue.h"
#include "text/two_languages.h"

// Key scripts and recordings, the format every host reads: README.md beside this file.

namespace nalle {

// A key script that cannot be read; the message says what and where.
class KeyScriptError : public PlayerError {
public:
    using PlayerError::PlayerError;
};

// What a host adds to a recording's damage when it replays the steps before it.
inline const TwoLanguages kReplayedUpToThere{"; toistettu siihen asti", "; replayed up to there"};

// The recording format this program writes and reads.
inline constexpr int kRecordingFormat = 1;

// One step of a script: a key typed, or the reading the game got when it read the clock.
struct ScriptStep {
    enum class Kind { Key, Clock };
    Kind kind = Kind::Key;
    KeyText key;                               // Kind::Key
    std::optional<std::int64_t> atMilliseconds;  // Kind::Key: when the game took it, from the start
    int clockHundredths = 0;                   // Kind::Clock: hundredths since midnight

    bool operator==(const ScriptStep&) const = default;
};

// The places a recorded play was given, when not every place of the table: the name the
// player chose them by ("eurooppa,afrikka", "harjoittele") and their numbers in the table,
// rising, as they were when the play started (kept games change what practice picks).
struct RecordedPlaces {
    std::string name;
    std::vector<int> numbers;

    bool operator==(const RecordedPlaces&) const = default;
};

// The first line of a recording: {RECORDING 1 nalle 1.0.0 13:45:02.17}, with a sixth word
// when the play had a set of places: {RECORDING 1 nalle 1.0.0 13:45:02.17 places=aasia:26,27,...}.
struct RecordingHeader {
    int format = kRecordingFormat;
    std::string program;  // the program and version that wrote it, "nalle 1.0.0"
    int startHundredths = 0;
    std::optional<RecordedPlaces> places;
};

// "places=NAME:N,N,..." as a recording's first line holds it.
std::string recordedPlacesWord(const RecordedPlaces& places);

// A script's steps, read one at a time from its text as they are taken, so a long script
// costs its text and no more. Copies are cheap and share the text; each goes on by itself.
class ScriptSteps {
public:
    ScriptSteps() = default;
    // Steps given as a list (tests, keys added by hand).
    explicit ScriptSteps(std::vector<ScriptStep> steps);

    bool done() const { return !current_; }
    const ScriptStep& front() const { return *current_; }
    ScriptStep& front() { return *current_; }
    void pop();

private:
    friend struct KeyScript;
    // The checked steps of text[at, end).
    ScriptSteps(std::shared_ptr<const std::string> text, std::size_t at, std::size_t end);

    std::shared_ptr<const std::string> text_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::vector<ScriptStep> list_;
    std::size_t listAt_ = 0;
    std::optional<ScriptStep> current_;
};

// A script read and checked: its text is kept as it is, the steps are read from it again
// as they are played.
struct KeyScript {
    std::optional<RecordingHeader> recording;
    // A recording damaged after its first line keeps the steps before the damage; this
    // says where the damage is. A host that replays up to it says so with kReplayedUpToThere.
    std::optional<TwoLanguages> damage;

    ScriptSteps steps() const { return ScriptSteps(text, begin, end); }
    // Every step at once, for short scripts and tests.
    std::vector<ScriptStep> stepList() const;

    std::shared_ptr<const std::string> text;
    std::size_t begin = 0;  // the steps' part of the text: after the first line of a
    std::size_t end = 0;    // recording, up to its damage
};

// Reads a key script: characters as typed (UTF-8, turned into code page 437), {ENTER}, {ESC},
// {UP} {DOWN} {LEFT} {RIGHT}, {F1}..{F10}, {SCAN N} for a zero byte and scan code N, {#N}
// for a one-byte key of code N, {{ for "{"; {@SECONDS} for the time the next key was taken,
// {CLOCK HH:MM:SS.hh} for a clock reading. Line breaks are ignored, and so is a UTF-8
// byte-order mark at the start. A first line {RECORDING ...} makes it a recording. Throws
// KeyScriptError for a broken plain script, a broken first line of a recording, or a
// recording of another format. The text is kept, not copied.
KeyScript readKeyScript(std::string script);

// The keys of a script alone. Throws KeyScriptError.
std::vector<KeyText> parseKeyScript(std::string_view script);

// A key as a script writes it: {ENTER}, {ESC}, {{, a printable character as UTF-8, the
// named cursor and function keys, else {#N} or {SCAN N}.
std::string keyScriptText(const KeyText& key);

// "HH:MM:SS.hh" for hundredths since midnight.
std::string clockText(int hundredths);

}  // namespace nalle
