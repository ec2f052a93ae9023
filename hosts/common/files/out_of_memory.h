#pragma once

namespace nalle {

// The exit code of a program that ran out of memory.
inline constexpr int kOutOfMemoryExitCode = 3;

// From here on, memory that cannot be had anywhere in the program (any thread) ends it
// at once with one line, "nalle: out of memory", and kOutOfMemoryExitCode, leaving no
// temporary file behind; nothing is unwound, so no half-made output is written.
void endOnOutOfMemory();

}  // namespace nalle
