#include "sound_bursts.h"

namespace nalle {
namespace {

// Lengths of the runs of one sign; a zero sample belongs to the run it is in.
std::vector<std::size_t> signRuns(std::span<const std::int16_t> burst)
{
    std::vector<std::size_t> runs;
    int sign = 0;
    for (std::int16_t sample : burst) {
        int s = sample > 0 ? 1 : sample < 0 ? -1 : sign;
        if (s != sign || runs.empty()) {
            runs.push_back(0);
            sign = s;
        }
        ++runs.back();
    }
    return runs;
}

// The first and last runs are cut by the burst's ends; the ones between are whole half periods.
double frequencyOf(std::span<const std::int16_t> burst, int sampleRate)
{
    std::vector<std::size_t> runs = signRuns(burst);
    if (runs.size() < 3) return burst.empty() ? 0.0 : sampleRate / (2.0 * static_cast<double>(burst.size()));
    std::size_t total = 0;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) total += runs[i];
    double halfPeriod = static_cast<double>(total) / static_cast<double>(runs.size() - 2);
    return sampleRate / (2.0 * halfPeriod);
}

}  // namespace

std::vector<SoundBurst> findBursts(std::span<const std::int16_t> samples, int sampleRate, std::size_t minGap)
{
    std::vector<SoundBurst> bursts;
    std::size_t i = 0;
    while (i < samples.size()) {
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        std::size_t start = i;
        std::size_t lastSounding = i;
        while (i < samples.size() && i - lastSounding <= minGap) {
            if (samples[i] != 0) lastSounding = i;
            ++i;
        }
        SoundBurst burst{start, lastSounding - start + 1, 0.0};
        burst.frequency = frequencyOf(samples.subspan(start, burst.length), sampleRate);
        bursts.push_back(burst);
        i = lastSounding + 1;
    }
    return bursts;
}

}  // namespace nalle
