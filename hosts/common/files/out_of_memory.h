#pragma once

namespace nalle {

// From here on, memory that cannot be had anywhere in the program (any thread) ends it
// at once with one line, "nalle: out of memory", and kExitOutOfMemory (exit_codes.h), leaving no
// temporary file behind; nothing is unwound, so no half-made output is written.
void endOnOutOfMemory();

}  // namespace nalle
