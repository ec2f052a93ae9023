#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "key_queue.h"

namespace nalle {

// A key script that cannot be read; the message says what and where.
class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// The first line of a recording: {RECORDING 1 nalle 1.0.0 13:45:02.17}.
struct RecordingHeader {
    int format = kRecordingFormat;
    std::string program;  // the program and version that wrote it, "nalle 1.0.0"
    int startHundredths = 0;
};

struct KeyScript {
    std::vector<ScriptStep> steps;
    std::optional<RecordingHeader> recording;
    // A recording damaged after its first line keeps the steps before the damage; this
    // says where the damage is, in one line.
    std::optional<std::string> damage;
};

// Reads a key script: characters as typed (UTF-8, turned into code page 437), {ENTER}, {ESC},
// {UP} {DOWN} {LEFT} {RIGHT}, {F1}..{F10}, {SCAN N} for a zero byte and scan code N, {#N}
// for a one-byte key of code N, {{ for "{"; {@SECONDS} for the time the next key was taken,
// {CLOCK HH:MM:SS.hh} for a clock reading. Line breaks are ignored. A first line
// {RECORDING ...} makes it a recording. Throws KeyScriptError for a broken plain script, a
// broken first line of a recording, or a recording of another format.
KeyScript readKeyScript(std::string_view script);

// The keys of a script alone. Throws KeyScriptError.
std::vector<KeyText> parseKeyScript(std::string_view script);

// A key as a script writes it: {ENTER}, {ESC}, {{, a printable character as UTF-8, the
// named cursor and function keys, else {#N} or {SCAN N}.
std::string keyScriptText(const KeyText& key);

// "HH:MM:SS.hh" for hundredths since midnight.
std::string clockText(int hundredths);

}  // namespace nalle
