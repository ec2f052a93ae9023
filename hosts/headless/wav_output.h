#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nalle {

// A WAV file's sizes are 32-bit and count from after "RIFF": 4 GiB less its 36 bytes of
// header is the most sound it can hold (27 hours of the runner's sound).
inline constexpr std::uint64_t kWavMostDataBytes = 0xFFFFFFFFull - 36;

// Whether this many mono 16-bit samples fit in a WAV file (or in a smaller limit).
bool wavHolds(std::size_t samples, std::uint64_t mostDataBytes = kWavMostDataBytes);

// Why a sound too long for a WAV file cannot be written, for the message.
std::string wavTooLongReason(std::size_t samples, int sampleRate, std::uint64_t mostDataBytes = kWavMostDataBytes);

// A mono 16-bit PCM WAV file of these samples. Throws std::length_error when they do not
// fit (wavHolds); never writes cut sizes.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate,
                    std::uint64_t mostDataBytes = kWavMostDataBytes);

}  // namespace nalle
