#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for a whole run of the game on the headless host:
//   bytes 0-1  the clock at the start, in seconds (it seeds the place picks)
//   the rest   bursts of keys separated by 0xFF bytes; a 0x00 byte and the byte after it
//              make an extended key. Each time the game waits with no key left it gets
//              the next burst, pushed straight into the keyboard queue as if typed at
//              once (keys beyond the queue's 15 are lost, as on the PC), its last key
//              typed after the queue has drained. An empty burst or the input's end
//              ends the run.
// The run must end only by the keys running out or by the game's exit, with a sane
// screen showing one of the game's own screens.
void gameKeysCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
