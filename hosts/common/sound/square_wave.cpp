#include "sound/square_wave.h"

#include <cmath>

namespace nalle {

namespace {

constexpr int kSubSamples = 8;  // per output sample, averaged

// +1 in the first half of a cycle, -1 in the second.
double level(double phase) { return phase < 0.5 ? 1.0 : -1.0; }

}  // namespace

void SquareWave::render(double frequency, std::size_t count, std::vector<std::int16_t>& out)
{
    if (frequency <= 0.0) {
        out.insert(out.end(), count, 0);
        return;
    }
    const double step = frequency / sampleRate_ / kSubSamples;  // cycles per sub-sample
    out.reserve(out.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        double sum = 0.0;
        for (int s = 0; s < kSubSamples; ++s) {
            sum += level(phase_);
            phase_ += step;
            phase_ -= std::floor(phase_);
        }
        out.push_back(static_cast<std::int16_t>(std::lround(kAmplitude * sum / kSubSamples)));
    }
}

}  // namespace nalle
