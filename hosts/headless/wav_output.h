#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nalle {

// A mono 16-bit PCM WAV file of these samples.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace nalle
