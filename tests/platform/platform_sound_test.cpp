// The platform checks what the game asks of the speaker before any host sees it, so every
// host plays the same notes and fails the same way.
#include "platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illegal_function_call.h"

namespace nalle {
namespace {

struct SoundLog : Host {
    void waitForInput() override {}
    void delay(int) override {}
    void tone(int frequency, double) override { tones.push_back(frequency); }
    void playTune(std::string_view music, const std::vector<Note>& notes) override
    {
        tunes.emplace_back(music);
        noteCounts.push_back(notes.size());
    }
    double clockSeconds() override { return 0.0; }
    void exitToSystem() override {}

    std::vector<int> tones;
    std::vector<std::string> tunes;
    std::vector<std::size_t> noteCounts;
};

struct PlatformSound : testing::Test {
    Screen screen;
    KeyQueue keys;
    SoundLog host;
    Platform platform{screen, keys, host};
};

TEST_F(PlatformSound, HostGetsTheTuneReadIntoNotes)
{
    platform.playTune("O1AGFEDC");
    ASSERT_EQ(host.tunes, std::vector<std::string>{"O1AGFEDC"});
    EXPECT_EQ(host.noteCounts, std::vector<std::size_t>{6});
}

TEST_F(PlatformSound, BadTunesAndTonesNeverReachTheHost)
{
    EXPECT_THROW(platform.playTune("O9C"), IllegalFunctionCall);
    EXPECT_THROW(platform.playTune("Q"), IllegalFunctionCall);
    EXPECT_THROW(platform.tone(36, 1), IllegalFunctionCall);
    EXPECT_TRUE(host.tunes.empty());
    EXPECT_TRUE(host.tones.empty());
}

}  // namespace
}  // namespace nalle
