// Outputs written as the run goes hold exactly what they were given, however much: many
// times their 64 KiB buffers and the 64 KiB blocks an output gathered aside is copied in,
// to a file replaced whole and to one written straight into (gathered aside first).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "files/output_file.h"
#include "headless_host.h"
#include "headless_outputs.h"
#include "key_queue.h"
#include "temp_folder.h"
#include "wav_output.h"

namespace nalle {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

constexpr std::size_t kBlock = 64 * 1024;

struct Place {
    const char* name;
    bool writtenInto;  // a file with a second name is written straight into
};

class StreamedPastTheBuffer : public ::testing::TestWithParam<Place> {
protected:
    // The output's path, made as the case says.
    std::string output()
    {
        const std::string path = folder_.file("out");
        if (GetParam().writtenInto) {
            writeFile(path, "old and longer than nothing");
            std::filesystem::create_hard_link(path, folder_.file("second-name"));
        }
        return path;
    }
    TempFolder folder_;
};

// Pieces of every size about the buffer's: one byte, a line, just under, at and just over
// a block, several blocks at once; 5 MiB in all, each piece its own bytes.
std::vector<std::string> pieces()
{
    std::vector<std::string> all;
    const std::size_t sizes[] = {1, 37, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock + 17, 80};
    std::uint32_t seed = 1;
    for (std::size_t total = 0; total < (std::size_t{5} << 20);) {
        for (std::size_t size : sizes) {
            std::string piece(size, '\0');
            for (char& c : piece) {
                seed = seed * 1103515245u + 12345u;
                c = static_cast<char>(' ' + (seed >> 16) % 90);
            }
            total += size;
            all.push_back(std::move(piece));
        }
    }
    return all;
}

TEST_P(StreamedPastTheBuffer, LinesArriveWholeAndOnce)
{
    const std::string path = output();
    std::string expected;
    {
        OutputFile file(path);
        StreamedOutput stream(file);
        for (const std::string& piece : pieces()) {
            stream.append(piece);
            expected += piece;
        }
        stream.finish();
        file.put();
    }
    const std::string got = readFile(path);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
}

TEST_P(StreamedPastTheBuffer, SoundArrivesWholeAndOnce)
{
    const std::string path = output();
    std::vector<std::int16_t> all;
    {
        OutputFile file(path);
        WavStream wav(file, 22050);
        std::vector<std::int16_t> samples;
        for (const std::string& piece : pieces()) {
            samples.assign(piece.begin(), piece.end());
            for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(sample * 331);
            wav.willReach(all.size() + samples.size());
            wav.add(samples);
            all.insert(all.end(), samples.begin(), samples.end());
        }
        wav.finish();
        file.put();
    }
    const std::string got = readFile(path);
    const std::string expected = wavFile(all, 22050);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
}

INSTANTIATE_TEST_SUITE_P(Places, StreamedPastTheBuffer,
                         ::testing::Values(Place{"Replaced", false}, Place{"WrittenInto", true}),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// The runner's host hands its sound on in blocks of 16,384 samples: a sound of many
// blocks, and pieces of every length about one, arrive as the same samples the host makes
// when it keeps them itself.
TEST(StreamedSound, BlocksAddUpToTheSoundKept)
{
    class Collected final : public HeadlessHost::SoundSink {
    public:
        void willReach(std::uint64_t samples) override { reached = samples; }
        void add(std::span<const std::int16_t> samples) override { all.insert(all.end(), samples.begin(), samples.end()); }
        std::uint64_t reached = 0;
        std::vector<std::int16_t> all;
    };
    KeyQueue keysKept, keysStreamed;
    HeadlessHost kept(keysKept, 0.0, true), streamed(keysStreamed, 0.0, true);
    Collected sink;
    streamed.streamSound(sink);
    for (HeadlessHost* host : {&kept, &streamed}) {
        host->delay(5000);  // 110,250 samples: six blocks and a part
        for (double duration : {1.0, 13.5, 0.25, 40.0}) host->tone(440, duration);
        host->delay(743);   // 16,383 samples
        host->delay(1);
        host->tone(37, 1);
    }
    ASSERT_GT(kept.samples().size(), 8 * 16384u);
    EXPECT_EQ(sink.reached, kept.samples().size());
    ASSERT_EQ(sink.all.size(), kept.samples().size());
    EXPECT_TRUE(sink.all == kept.samples());
}

}  // namespace
}  // namespace nalle
