#include "wav_output.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace nalle {

namespace {

constexpr int kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytesAfterSize = 36;  // the RIFF size counts from "WAVE"

// WAV numbers are little-endian whatever the machine.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

double hours(std::uint64_t samples, int sampleRate)
{
    return static_cast<double>(samples) / sampleRate / 3600.0;
}

}  // namespace

bool wavHolds(std::size_t samples, std::uint64_t mostDataBytes)
{
    return samples <= mostDataBytes / kBytesPerSample;
}

std::string wavTooLongReason(std::size_t samples, int sampleRate, std::uint64_t mostDataBytes)
{
    char reason[160];
    std::snprintf(reason, sizeof reason, "the sound lasts %.1f hours, more than a WAV file holds (%.1f hours)",
                  hours(samples, sampleRate), hours(mostDataBytes / kBytesPerSample, sampleRate));
    return reason;
}

std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate, std::uint64_t mostDataBytes)
{
    if (!wavHolds(samples.size(), mostDataBytes))
        throw std::length_error(wavTooLongReason(samples.size(), sampleRate, mostDataBytes));
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string wav;
    wav.reserve(kHeaderBytesAfterSize + 8 + dataBytes);
    wav += "RIFF";
    appendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);  // size of the format chunk
    appendLittleEndian(wav, 1, 2);   // PCM
    appendLittleEndian(wav, 1, 2);   // mono
    appendLittleEndian(wav, rate, 4);
    appendLittleEndian(wav, rate * kBytesPerSample, 4);  // bytes a second
    appendLittleEndian(wav, kBytesPerSample, 2);         // bytes a frame
    appendLittleEndian(wav, 16, 2);                      // bits a sample
    wav += "data";
    appendLittleEndian(wav, dataBytes, 4);
    for (std::int16_t sample : samples) appendLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    return wav;
}

}  // namespace nalle
