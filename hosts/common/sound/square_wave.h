#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nalle {

// A PC speaker's sound: a square wave at a modest volume, its edges averaged over
// sub-samples so high tones do not alias harshly. The phase runs on between segments.
class SquareWave {
public:
    static constexpr std::int16_t kAmplitude = 4096;  // an eighth of full scale

    explicit SquareWave(int sampleRate) : sampleRate_(sampleRate) {}

    // Appends count samples of the given frequency (0 or less: silence).
    void render(double frequency, std::size_t count, std::vector<std::int16_t>& out);
    int sampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    double phase_ = 0.0;  // in cycles, 0..1
};

}  // namespace nalle
