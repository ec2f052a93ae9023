#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host.h"

namespace nalle::testing {

struct ToneCall {
    int frequency;
    double duration;
};

// A host that records tones and does nothing else. A tone can run a probe first,
// so a test can look at the screen at the moment the tone sounds.
class RecordingHost : public Host {
public:
    std::vector<ToneCall> tones;
    std::function<void()> onTone;

    void waitForInput() override {}
    void delay(int) override {}
    void tone(int frequency, double duration) override
    {
        if (onTone) onTone();
        tones.push_back({frequency, duration});
    }
    void playTune(std::string_view, const std::vector<Note>&) override {}
    double clockSeconds() override { return 0.0; }
    void exitToSystem() override {}
};

}  // namespace nalle::testing
