/*
 * Renders tones and tunes by turning points in time into sample positions and filling the stretch
 * between them. A tune carries a running time through its notes, so each span starts at the very
 * sample where the one before it ended.
 */
#include "speaker_samples.h"

#include <cmath>

namespace nalle {
namespace {

std::size_t sampleAt(double seconds, int sampleRate)
{
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// Renders from one point of the time line to the next, both counted from the start.
void renderSpan(SquareWave& wave, double frequency, double from, double to,
                std::vector<std::int16_t>& out)
{
    // Both ends are rounded, not the length. At 10 samples a second, three spans of 0.25 s end at
    // samples 3, 5 and 8; rounding each length would give 9 in all.
    std::size_t first = sampleAt(from, wave.sampleRate());
    std::size_t last = sampleAt(to, wave.sampleRate());
    if (last > first) wave.render(frequency, last - first, out);
}

}  // namespace

double renderTone(SquareWave& wave, double frequency, double seconds, std::vector<std::int16_t>& out)
{
    if (seconds <= 0.0) return 0.0;
    renderSpan(wave, frequency, 0.0, seconds, out);
    return seconds;
}

double renderTune(SquareWave& wave, const std::vector<Note>& notes, std::vector<std::int16_t>& out)
{
    double time = 0.0;
    for (const Note& note : notes) {
        renderSpan(wave, note.frequency, time, time + note.soundSeconds, out);
        time += note.soundSeconds;
        // Silence takes up samples too, rendered at frequency 0, which keeps the next note in its
        // place.
        renderSpan(wave, 0.0, time, time + note.silenceSeconds, out);
        time += note.silenceSeconds;
    }
    return time;
}

double tuneSeconds(const std::vector<Note>& notes)
{
    double time = 0.0;
    for (const Note& note : notes) time += note.soundSeconds + note.silenceSeconds;
    return time;
}

}  // namespace nalle
