#pragma once

#include <cstdint>
#include <vector>

#include "music.h"
#include "sound/square_wave.h"

namespace nalle {

// Appends a tone of this many seconds; returns the seconds it lasts.
double renderTone(SquareWave& wave, double frequency, double seconds, std::vector<std::int16_t>& out);

// Appends a tune, each note its sound then its silence; returns the seconds it lasts.
// Note edges fall on the nearest sample of the tune's own time line, so rounding does
// not add up over many notes.
double renderTune(SquareWave& wave, const std::vector<Note>& notes, std::vector<std::int16_t>& out);

// Seconds a tune lasts, sound and silences.
double tuneSeconds(const std::vector<Note>& notes);

}  // namespace nalle
