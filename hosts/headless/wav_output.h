#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "files/output_file.h"
#include "headless_host.h"

namespace nalle {

// A WAV file's sizes are 32-bit and count from after "RIFF": 4 GiB less its 36 bytes of
// header is the most sound it can hold (27 hours of the runner's sound).
inline constexpr std::uint64_t kWavMostDataBytes = 0xFFFFFFFFull - 36;

// Whether this many mono 16-bit samples fit in a WAV file (or in a smaller limit).
bool wavHolds(std::uint64_t samples, std::uint64_t mostDataBytes = kWavMostDataBytes);

// Why a sound too long for a WAV file cannot be written, for the message.
TwoLanguages wavTooLongReason(int sampleRate, std::uint64_t mostDataBytes = kWavMostDataBytes);

// The 44 bytes before the samples of a mono 16-bit PCM WAV file. The sizes must fit.
std::string wavHeader(std::uint64_t samples, int sampleRate);

// A mono 16-bit PCM WAV file of these samples. Throws std::length_error when they do not
// fit (wavHolds); never writes cut sizes.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate,
                    std::uint64_t mostDataBytes = kWavMostDataBytes);

// The sound of a run written to its WAV output as it is made: into the output's own
// temporary file when it is replaced, else (a pipe, a device) first into an unnamed
// temporary file, since the header's sizes come before the samples. A sound that would
// pass the limit is refused before any of that part is made.
class WavStream final : public HeadlessHost::SoundSink {
public:
    WavStream(OutputFile& file, int sampleRate, std::uint64_t mostDataBytes = kWavMostDataBytes);
    ~WavStream() override;
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    void willReach(std::uint64_t samples) override;  // throws OutputError
    void add(std::span<const std::int16_t> samples) override;  // throws OutputError
    // The header and, when gathered aside, the samples; then synced. Throws OutputError.
    void finish();

private:
    [[noreturn]] void fail(const TwoLanguages& what) const;

    OutputFile& file_;
    int sampleRate_;
    std::uint64_t mostDataBytes_;
    std::uint64_t samples_ = 0;
    std::FILE* aside_ = nullptr;  // for an output written straight into
    std::string bytes_;
};

}  // namespace nalle
