#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for the key-script reader: the bytes are the script. It must either give
// keys or throw KeyScriptError with one line of message. Keys it gives are one byte,
// or a zero byte and a scan code, and written back as {#N} and {NAME} tokens, one per
// line, they read back the same.
void keyScriptCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
