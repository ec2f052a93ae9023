// A run's outputs all land or none does.
#include "headless_outputs.h"

#include <gtest/gtest.h>

#include <string>

#include "key_queue.h"
#include "screen.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

TEST(HeadlessOutputs, SoundPastTheWavLimitReplacesNothing)
{
    TempFolder folder;
    for (const char* name : {"p.pgm", "e.log", "s.wav"}) writeFile(folder.file(name), "old");
    HeadlessOptions options;
    options.pixelsPath = folder.file("p.pgm");
    options.eventsPath = folder.file("e.log");
    options.soundPath = folder.file("s.wav");
    KeyQueue keys;
    HeadlessHost host(keys, 0.0, true);
    host.delay(1000);  // 22050 samples: 44100 bytes
    Screen screen;
    HeadlessOutputs outputs(options, 44099);
    try {
        outputs.write(screen, host);
        FAIL() << "the sound was written";
    } catch (const OutputError& error) {
        EXPECT_NE(std::string(error.what()).find("more than a WAV file holds"), std::string::npos) << error.what();
    }
    for (const char* name : {"p.pgm", "e.log", "s.wav"}) EXPECT_EQ(readFile(folder.file(name)), "old") << name;
    EXPECT_EQ(folder.entries().size(), 3u);
}

TEST(HeadlessOutputs, SoundJustWithinTheLimitIsWritten)
{
    TempFolder folder;
    HeadlessOptions options;
    options.soundPath = folder.file("s.wav");
    KeyQueue keys;
    HeadlessHost host(keys, 0.0, true);
    host.delay(1000);
    Screen screen;
    HeadlessOutputs(options, 44100).write(screen, host);
    EXPECT_EQ(readFile(folder.file("s.wav")).size(), 44u + 44100u);
}

}  // namespace
}  // namespace nalle::testing
