#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input is the text of a recording (or any key script), read as the hosts read it.
// Refused, it must be refused with one line. Read, it must:
// - write back, a line a step as the recorder writes them, to a text that reads as the
//   same steps;
// - replay through the whole game as the runner replays it (each key at its time on the
//   virtual clock, each clock reading handed to the game), and as the window and the page
//   replay it (keys queued at their times, held back while the queue is full), each
//   ending only by running out of keys or by the game's exit, at one of the game's own
//   screens with a sane picture.
void recordingReplayCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
