// The game's random numbers.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "random.h"

namespace nalle {
namespace {

// Seeds a new generator on each call, so no state carries over from one sequence to the next and
// two calls can be compared as wholes.
std::vector<float> draws(float seed, int count)
{
    Random random;
    random.randomize(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.rnd());
    return values;
}

TEST(Random, ValuesLieInZeroToOneAndAreExactMultiplesOfTwoToMinus24)
{
    for (const float seed : {0.0f, 1.0f, 43200.5f, 86399.99f, -7.0f}) {
        for (const float v : draws(seed, 5000)) {
            ASSERT_GE(v, 0.0f);
            ASSERT_LT(v, 1.0f);
            // Scaling by 2 to the 24 changes just the exponent of the float, so nothing is rounded
            // and a fraction left over is the generator's own.
            const float scaled = v * 16777216.0f;
            ASSERT_EQ(scaled, std::floor(scaled));
        }
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    EXPECT_EQ(draws(12345.67f, 200), draws(12345.67f, 200));
}

TEST(Random, SeedsAHundredthOfASecondApartDiffer)
{
    // Floats near 36000 lie about 0.004 apart, so the two seeds are still different numbers.
    EXPECT_NE(draws(36000.00f, 10), draws(36000.01f, 10));
    EXPECT_NE(draws(0.0f, 10), draws(0.01f, 10));
}

TEST(Random, AnUnseededGeneratorIsRepeatable)
{
    Random a, b;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.rnd(), b.rnd());
}

TEST(Random, PicksFromSixtyTwoPlacesReachEveryPlace)
{
    std::vector<bool> hit(62, false);
    // The largest value allowed, 1 - 2^-24, times 62 still rounds below 62, so the index stops at
    // 61.
    for (const float v : draws(500.25f, 5000)) hit[static_cast<std::size_t>(integerPart(v * 62.0f))] = true;
    for (std::size_t i = 0; i < hit.size(); ++i) EXPECT_TRUE(hit[i]) << i;
}

TEST(IntegerPart, IsTheLargestIntegerNotAbove)
{
    EXPECT_EQ(integerPart(2.75f), 2.0f);
    EXPECT_EQ(integerPart(3.0f), 3.0f);
    // Rounding goes down, not toward zero: truncation would give 0 here.
    EXPECT_EQ(integerPart(-0.5f), -1.0f);
    EXPECT_EQ(integerPart(-2.0f), -2.0f);
    EXPECT_EQ(integerPart(0.99999994f), 0.0f);
}

}  // namespace
}  // namespace nalle
