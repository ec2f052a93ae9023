#pragma once

#include <cstdint>

#include "host.h"
#include "recording/recording_writer.h"

namespace nalle {

// Plays through another host and records what the game took from it: each key with the
// time since the start, each clock reading as the game got it. Those two are all the game
// learns from outside, so replaying them gives the same game.
class RecordingHost final : public Host {
public:
    // The writer's start is now.
    RecordingHost(Host& host, RecordingWriter& writer);

    void waitForInput() override { host_.waitForInput(); }
    void delay(int milliseconds) override { host_.delay(milliseconds); }
    void tone(int frequency, double duration) override { host_.tone(frequency, duration); }
    void playTune(std::string_view music, const std::vector<Note>& notes) override
    {
        host_.playTune(music, notes);
    }
    double clockSeconds() override;
    void exitToSystem() override { host_.exitToSystem(); }
    void keyTaken(const KeyText& key) override;

private:
    Host& host_;
    RecordingWriter& writer_;
    std::int64_t startNanoseconds_;
};

// Hundredths since midnight of a clock reading in seconds.
int hundredthsOf(double clockSeconds);

}  // namespace nalle
