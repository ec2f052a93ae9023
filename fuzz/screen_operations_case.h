#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for the screen operations: a list of calls, each an operation byte followed
// by its arguments (16-bit coordinates and colours, low byte first), run on one screen
// with two block buffers of their own. A buffer's bytes may also be overwritten, so
// putBlock meets sizes no saveBlock wrote. Every call must either act or throw
// IllegalFunctionCall; the screen must stay sane, and the same calls must give the same
// screen and buffers a second time.
void screenOperationsCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
