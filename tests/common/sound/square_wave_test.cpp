/*
 * Renders square waves at a fixed sample rate and checks the samples themselves: level, edge
 * count, edge position, softening, phase and balance. Most tests go through a helper that starts a
 * fresh wave, so their samples begin at phase zero. The tests of appending and of phase across
 * calls hold their own wave, because they depend on what an earlier call or the caller left
 * behind.
 */
#include "sound/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace nalle {
namespace {

constexpr int kRate = 22050;

std::vector<std::int16_t> rendered(double frequency, std::size_t count)
{
    SquareWave wave(kRate);
    std::vector<std::int16_t> out;
    wave.render(frequency, count, out);
    return out;
}

// Samples where the wave changes sign.
int signChanges(const std::vector<std::int16_t>& samples)
{
    int changes = 0;
    // Zero counts as high, so an edge softened over one sample gives one change whichever value
    // that sample takes.
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i] >= 0) != (samples[i - 1] >= 0)) ++changes;
    return changes;
}

TEST(SquareWave, SilenceIsZeros)
{
    // A negative frequency is silence too, and silence still has to fill the requested count.
    for (double frequency : {0.0, -5.0}) {
        std::vector<std::int16_t> out = rendered(frequency, 300);
        ASSERT_EQ(out.size(), 300u);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    }
}

TEST(SquareWave, AppendsToWhatIsThere)
{
    SquareWave wave(kRate);
    std::vector<std::int16_t> out{7, 7};
    wave.render(440.0, 10, out);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 7);
}

TEST(SquareWave, StaysWithinAnEighthOfFullScaleAndTouchesIt)
{
    std::vector<std::int16_t> out = rendered(440.0, kRate);
    auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_EQ(*high, SquareWave::kAmplitude);
    EXPECT_EQ(*low, -SquareWave::kAmplitude);
}

TEST(SquareWave, HasTwoEdgesPerCycle)
{
    struct Case {
        double frequency;
        int changesInOneSecond;
    };
    for (Case c : {Case{37.0, 74}, Case{440.0, 880}, Case{1000.0, 2000}}) {
        std::vector<std::int16_t> out = rendered(c.frequency, kRate);
        // One either way is allowed because an edge can fall right at the end of the second: at 37
        // Hz the 74th edge comes at sample 22050, after the last one rendered, which leaves 73
        // changes.
        EXPECT_NEAR(signChanges(out), c.changesInOneSecond, 1) << c.frequency;
    }
}

TEST(SquareWave, StartsHighAndSpendsHalfACycleThere)
{
    std::vector<std::int16_t> out = rendered(37.0, 1200);
    // Half a period of 37 Hz is 22050 / 74 = 298 samples.
    EXPECT_EQ(out[0], SquareWave::kAmplitude);
    // The edges lie at about 297.97 and 595.95. The samples checked stand a little to each side,
    // clear of the one that may be softened.
    EXPECT_EQ(out[296], SquareWave::kAmplitude);
    EXPECT_EQ(out[299], -SquareWave::kAmplitude);
    EXPECT_EQ(out[594], -SquareWave::kAmplitude);
    EXPECT_EQ(out[597], SquareWave::kAmplitude);
}

TEST(SquareWave, SoftensEdgesThatFallBetweenSamples)
{
    // Half a cycle is 11.025 samples, so an edge meets a sample boundary only once in 40 edges.
    std::vector<std::int16_t> out = rendered(1000.0, kRate);
    int between = static_cast<int>(std::count_if(out.begin(), out.end(), [](std::int16_t s) {
        return std::abs(s) < SquareWave::kAmplitude;
    }));
    EXPECT_GT(between, 1000);  // most of the 2000 edges land inside a sample
    EXPECT_LT(between, 2100);  // and only the edges
}

TEST(SquareWave, PhaseRunsOnAcrossCalls)
{
    SquareWave split(kRate);
    std::vector<std::int16_t> pieces;
    // The pieces add up to 1000 samples. A phase restarted at any call would shift everything
    // after it and break the match with the single render.
    for (std::size_t count : {100u, 1u, 333u, 566u}) split.render(523.25, count, pieces);
    EXPECT_EQ(pieces, rendered(523.25, 1000));
}

TEST(SquareWave, AveragesToNothingOverWholeCycles)
{
    // A cycle is exactly 50 samples, so no partial cycle at the end adds an offset of its own.
    std::vector<std::int16_t> out = rendered(441.0, kRate);  // exactly 441 cycles
    long long sum = 0;
    for (std::int16_t s : out) sum += s;
    EXPECT_LT(std::llabs(sum) / static_cast<long long>(out.size()), 20);
}

}  // namespace
}  // namespace nalle
