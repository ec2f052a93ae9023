#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nalle {

// A stretch of sound between silences, as the tests hear it.
struct SoundBurst {
    std::size_t start = 0;   // first sample
    std::size_t length = 0;  // samples, first to last sounding one
    double frequency = 0.0;  // from the square wave's half periods
};

// The bursts in mono samples: sounding stretches parted by at least minGap silent
// (zero) samples.
std::vector<SoundBurst> findBursts(std::span<const std::int16_t> samples, int sampleRate, std::size_t minGap);

}  // namespace nalle
