/*
 * Stands between a game and a headless host and hands each call through unchanged, counting the
 * waits for input on the way. It keeps only a reference to the wrapped host, which must therefore
 * outlive it.
 */
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "headless_host.h"
#include "host.h"

namespace nalle::fuzzing {

// The runner's host with its waits counted, so a replay that never ends is caught.
class CountedHost final : public Host {
public:
    static constexpr std::size_t kMostWaits = 100000;

    explicit CountedHost(HeadlessHost& host) : host_(host) {}
    void waitForInput() override
    {
        // The count comes before the forwarding, so 99,999 waits reach the host and the 100,000th
        // throws CaseFailure.
        require(++waits_ < kMostWaits, "a replay that does not end");
        host_.waitForInput();
    }
    void delay(int milliseconds) override { host_.delay(milliseconds); }
    void tone(int frequency, double duration) override { host_.tone(frequency, duration); }
    void playTune(std::string_view music, const std::vector<Note>& notes) override { host_.playTune(music, notes); }
    double clockSeconds() override { return host_.clockSeconds(); }
    void exitToSystem() override { host_.exitToSystem(); }
    void keyTaken(const KeyText& key) override { host_.keyTaken(key); }

private:
    HeadlessHost& host_;
    std::size_t waits_ = 0;
};

}  // namespace nalle::fuzzing
