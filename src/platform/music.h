#pragma once

#include <string_view>
#include <vector>

namespace nalle {

inline constexpr double kClockTicksPerSecond = 18.2;

// One step of a tune: a square wave of this frequency (0 for a pause) for soundSeconds,
// then silence for silenceSeconds.
struct Note {
    double frequency = 0.0;
    double soundSeconds = 0.0;
    double silenceSeconds = 0.0;
};

// Reads a music string like the PC's: octaves, notes with sharps, flats, lengths and dots,
// pauses, tempo, note numbers and the legato/normal/staccato styles. Defaults: octave 4,
// 120 quarter notes a minute, quarter notes, normal style (7/8 sound, 1/8 silence).
// Throws IllegalFunctionCall on anything it cannot read.
std::vector<Note> parseMusic(std::string_view music);

// Equal temperament, the A of octave 2 at 440 Hz; semitone 0 is C.
double noteFrequency(int octave, int semitone);

// A tone's duration in seconds.
inline double toneSeconds(double ticks) { return ticks / kClockTicksPerSecond; }

}  // namespace nalle
