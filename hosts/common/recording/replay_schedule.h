#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "key_queue.h"
#include "recording/key_script.h"

namespace nalle {

// A recording played back in real time: each key goes into the keyboard queue when its
// recorded time has come, and each clock read gets the reading the game got at that point
// of the recorded play. A key without a time is due with the key before it.
class ReplaySchedule {
public:
    explicit ReplaySchedule(const std::vector<ScriptStep>& steps);

    // Queues every key due by this time since the start, as long as the queue has room: in
    // the recorded play every key fitted, so none may be lost here either.
    void feed(KeyQueue& keys, std::int64_t elapsedMilliseconds);
    // When the next key not yet queued is due; nothing when all are.
    std::optional<std::int64_t> nextDueMilliseconds() const;
    // The game took a key from the queue.
    void keyTaken() { ++keysTaken_; }
    // The reading recorded for a clock read after the keys taken so far; nothing when the
    // recording has none there.
    std::optional<int> clockReading();
    bool allKeysQueued() const { return nextKey_ == keys_.size(); }

private:
    struct TimedKey {
        KeyText key;
        std::int64_t dueMilliseconds;
    };
    struct Reading {
        std::size_t keysBefore;
        int hundredths;
    };

    // Both in the recorded order, used from the front: the next key to queue, the next
    // reading still to come.
    std::vector<TimedKey> keys_;
    std::vector<Reading> readings_;
    std::size_t nextKey_ = 0;
    std::size_t nextReading_ = 0;
    std::size_t keysTaken_ = 0;
};

}  // namespace nalle
