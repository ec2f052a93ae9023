/*
 * Checks the bytes that wavFile builds: a 44-byte header, then two bytes for each sample. Header
 * fields are read back at fixed offsets, so a shifted or byte-swapped field shows. The limit cases
 * put the same sizes to wavHolds and to wavFile, so the answer given beforehand and the refusal
 * itself have to agree.
 */
#include "wav_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nalle {
namespace {

// Reads from the last byte down, so the first byte ends up lowest: 22 56 in hex gives 0x5622,
// which is 22050. The caller keeps at + count inside the string and count at four or less.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(WavFile, HasAMono16BitPcmHeader)
{
    std::vector<std::int16_t> samples(1000, 0);
    std::string wav = wavFile(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 2000u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own first eight bytes: 2044 - 8 = 2036.
    EXPECT_EQ(littleEndian(wav, 4, 4), 36u + 2000u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(littleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(littleEndian(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(littleEndian(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(littleEndian(wav, 24, 4), 22050u);
    EXPECT_EQ(littleEndian(wav, 28, 4), 44100u);
    EXPECT_EQ(littleEndian(wav, 32, 2), 2u);
    EXPECT_EQ(littleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(littleEndian(wav, 40, 4), 2000u);
}

TEST(WavFile, SamplesAreLittleEndianSigned)
{
    std::string wav = wavFile({4096, -4096, 0, -1, 32767}, 22050);
    ASSERT_EQ(wav.size(), 54u);
    // The length 10 is given because the literal holds zero bytes and would otherwise end at the
    // first. 4096 is 0x1000, stored 00 10; -4096 is 0xF000, stored 00 F0.
    EXPECT_EQ(wav.substr(44), std::string("\x00\x10\x00\xF0\x00\x00\xFF\xFF\xFF\x7F", 10));
}

TEST(WavFile, EmptySoundIsAValidEmptyFile)
{
    std::string wav = wavFile({}, 22050);
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(littleEndian(wav, 4, 4), 36u);
    EXPECT_EQ(littleEndian(wav, 40, 4), 0u);
}

}  // namespace
}  // namespace nalle

namespace nalle {
namespace {

// The limit is the format's (4 GiB less the header); a small one stands in for it here so
// that nothing near 4 GiB is written.
struct WavLimit {
    std::size_t samples;
    // Counted in bytes, two a sample: 101 still holds 50 samples, while 51 need 102.
    std::uint64_t mostDataBytes;
    bool holds;
};

class WavLimitTest : public ::testing::TestWithParam<WavLimit> {};

TEST_P(WavLimitTest, HoldsUpToTheLimitAndRefusesPastIt)
{
    const WavLimit& c = GetParam();
    std::vector<std::int16_t> samples(c.samples, 7);
    EXPECT_EQ(wavHolds(c.samples, c.mostDataBytes), c.holds);
    if (c.holds)
        EXPECT_EQ(wavFile(samples, 22050, c.mostDataBytes).size(), 44 + 2 * c.samples);
    else
        EXPECT_THROW(wavFile(samples, 22050, c.mostDataBytes), std::length_error);
}

INSTANTIATE_TEST_SUITE_P(Limits, WavLimitTest,
                         ::testing::Values(WavLimit{0, 0, true}, WavLimit{1, 0, false}, WavLimit{50, 100, true},
                                           WavLimit{50, 101, true}, WavLimit{51, 101, false},
                                           WavLimit{1000, 1999, false}));

TEST(WavFile, TheFormatsLimitIsWhatIts32BitSizesCount)
{
    // The RIFF size (36 + data bytes) must fit in 32 bits.
    EXPECT_TRUE(wavHolds((0xFFFFFFFFull - 36) / 2));
    // The last count that fits is 2,147,483,629 samples, a RIFF size of 4,294,967,294; one more
    // sample makes 4,294,967,296, which is 2 to the 32nd.
    EXPECT_FALSE(wavHolds((0xFFFFFFFFull - 36) / 2 + 1));
    // A run of 20,000 lost games: 34.3 hours of sound at 22050 samples a second.
    const auto samples = static_cast<std::size_t>(34.3 * 3600 * 22050);
    EXPECT_FALSE(wavHolds(samples));
    // 2,147,483,629 samples at 22050 a second last 27.05 hours, shown rounded to 27.1.
    EXPECT_EQ(wavTooLongReason(22050).line(),
              "ääni on pidempi kuin WAV-tiedostoon mahtuu (27,1 tuntia) / the sound is longer than a WAV file holds (27.1 hours)");
}

}  // namespace
}  // namespace nalle
