#pragma once

#include <cstdint>

namespace nalle {

// The game's random numbers: a deterministic generator, re-seeded from the clock each round.
class Random {
public:
    void randomize(float seed);
    float rnd();  // 0 <= value < 1, a multiple of 2^-24, exact in single precision

private:
    std::uint32_t state_ = 0x5EED;
};

// The largest integer not above v.
float integerPart(float v);

}  // namespace nalle
