// A run's outputs all land or none does.
#include "headless_outputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "key_queue.h"
#include "screen.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

struct SoundLimitCase {
    std::uint64_t mostBytes;
    bool written;
};

class SoundLimitTest : public ::testing::TestWithParam<SoundLimitCase> {};

// One second of sound is 22050 samples, 44100 bytes: refused the moment the run would pass
// the limit, before that part is made, and then no output is replaced.
TEST_P(SoundLimitTest, RefusedAsTheRunPassesItWithNothingReplaced)
{
    TempFolder folder;
    for (const char* name : {"p.pgm", "e.log", "s.wav"}) writeFile(folder.file(name), "old");
    HeadlessOptions options;
    options.pixelsPath = folder.file("p.pgm");
    options.eventsPath = folder.file("e.log");
    options.soundPath = folder.file("s.wav");
    KeyQueue keys;
    HeadlessHost host(keys, 0.0, true);
    Screen screen;
    {
        HeadlessOutputs outputs(options, GetParam().mostBytes);
        outputs.attach(host);
        try {
            host.delay(500);
            host.delay(500);
            outputs.write(screen);
            EXPECT_TRUE(GetParam().written);
        } catch (const OutputError& error) {
            EXPECT_FALSE(GetParam().written);
            EXPECT_NE(std::string(error.what()).find("longer than a WAV file holds"), std::string::npos) << error.what();
        }
    }
    if (GetParam().written) {
        EXPECT_EQ(readFile(folder.file("s.wav")).size(), 44u + 44100u);
    } else {
        for (const char* name : {"p.pgm", "e.log", "s.wav"}) EXPECT_EQ(readFile(folder.file(name)), "old") << name;
    }
    EXPECT_EQ(folder.entries().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Limits, SoundLimitTest,
                         ::testing::Values(SoundLimitCase{44099, false}, SoundLimitCase{44100, true},
                                           SoundLimitCase{22050, false}));

}  // namespace
}  // namespace nalle::testing
