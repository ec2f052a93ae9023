#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "key_queue.h"
#include "recording/key_script.h"

namespace nalle {

// Writes a recording as the game goes, one whole line at a time, so that whatever ends
// the program, everything up to the last line written is kept:
//
//   {RECORDING 1 nalle 1.0.0 13:45:02.17}   format, program, clock at the start (and the
//                                           play's places, when it was given a set)
//   {@1.532}{ENTER}                         a key, taken by the game 1.532 s after the start
//   {CLOCK 13:45:07.18}                     the game read the clock and got this
class RecordingWriter {
public:
    // Gets each line with its line break.
    using LineSink = std::function<void(std::string_view line)>;

    RecordingWriter(LineSink sink, std::string_view programVersion, int startHundredths,
                    const std::optional<RecordedPlaces>& places = std::nullopt);

    void key(std::int64_t atMilliseconds, const KeyText& key);
    void clock(int hundredths);

private:
    LineSink sink_;
};

// "{@12.345}" for 12345 milliseconds.
std::string timeMark(std::int64_t milliseconds);

}  // namespace nalle
