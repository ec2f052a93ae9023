#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "key_queue.h"
#include "recording/key_script.h"

namespace nalle {

// A recording played back in real time: each key goes into the keyboard queue when its
// recorded time has come, and each clock read gets the reading the game got at that point
// of the recorded play. A key without a time is due with the key before it.
class ReplaySchedule {
public:
    explicit ReplaySchedule(const ScriptSteps& steps);

    // Queues every key due by this time since the start, as long as the queue has room: in
    // the recorded play every key fitted, so none may be lost here either.
    void feed(KeyQueue& keys, std::int64_t elapsedMilliseconds);
    // When the next key not yet queued is due; nothing when all are.
    std::optional<std::int64_t> nextDueMilliseconds();
    // The game took a key from the queue.
    void keyTaken() { ++keysTaken_; }
    // The reading recorded for a clock read after the keys taken so far; nothing when the
    // recording has none there.
    std::optional<int> clockReading();
    bool allKeysQueued() { return nextKey() == nullptr; }

private:
    // The next key not yet queued, with when it is due; clock readings skipped.
    const ScriptStep* nextKey();

    // Two readers of the same steps, each on from where it is: the next key to queue, the
    // next reading still to come (with the keys passed on the way).
    ScriptSteps keys_;
    ScriptSteps readings_;
    std::int64_t due_ = 0;
    std::size_t keysBeforeReading_ = 0;
    std::size_t keysTaken_ = 0;
};

}  // namespace nalle
