// tone_check RAW HZ MS
//
// Reads raw mono signed 16-bit little-endian samples at 44100 Hz (what SDL's disk audio
// driver writes for the game's speaker) and lists the bursts of sound in it. Passes when
// there is exactly one, a square wave of HZ (within 1.5 Hz) lasting MS (within 5 ms).
// Exit 0: it is there; 1: it is not; 2: bad input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound_bursts.h"

namespace {

constexpr int kRate = 44100;

std::vector<std::int16_t> readSamples(const char* path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto low = static_cast<std::uint8_t>(bytes[2 * i]);
        auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        samples[i] = static_cast<std::int16_t>(low | (high << 8));
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: tone_check RAW HZ MS\n");
        return 2;
    }
    bool ok = false;
    std::vector<std::int16_t> samples = readSamples(argv[1], ok);
    if (!ok) {
        std::fprintf(stderr, "tone_check: cannot read %s\n", argv[1]);
        return 2;
    }
    double wantedHz = std::atof(argv[2]);
    double wantedMs = std::atof(argv[3]);
    std::vector<nalle::SoundBurst> bursts = nalle::findBursts(samples, kRate, kRate / 100);
    std::printf("%.2f s of sound output, %zu bursts\n", samples.size() / double(kRate), bursts.size());
    for (const nalle::SoundBurst& burst : bursts)
        std::printf("at %.3f s: %.1f ms of %.2f Hz\n", burst.start / double(kRate), burst.length * 1000.0 / kRate,
                    burst.frequency);
    if (bursts.size() != 1) return 1;
    double ms = bursts[0].length * 1000.0 / kRate;
    return std::fabs(bursts[0].frequency - wantedHz) <= 1.5 && std::fabs(ms - wantedMs) <= 5.0 ? 0 : 1;
}
