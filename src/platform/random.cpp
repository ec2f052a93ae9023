#include "random.h"

#include <cmath>
#include <cstring>

namespace nalle {

void Random::randomize(float seed)
{
    // Fold every bit of the seed in, so seeds a hundredth of a second apart differ.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    bits ^= bits >> 16;
    bits *= 0x7FEB352Du;
    bits ^= bits >> 15;
    bits *= 0x846CA68Bu;
    bits ^= bits >> 16;
    state_ = bits;
}

float Random::rnd()
{
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float integerPart(float v)
{
    return std::floor(v);
}

}  // namespace nalle
