#pragma once

namespace nalle {

// Called first in every program's main: the standard streams as the rest of the program
// expects them, bytes as they are (no line ends changed) and text in UTF-8. On Windows it
// also gives the window program, which has no console of its own, the console of the
// program that started it, if that one has one. Linux's streams are so already.
void prepareStandardStreams();

}  // namespace nalle
