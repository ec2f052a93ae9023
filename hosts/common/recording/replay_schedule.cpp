#include "recording/replay_schedule.h"

#include <algorithm>

namespace nalle {

ReplaySchedule::ReplaySchedule(const ScriptSteps& steps) : keys_(steps), readings_(steps) {}

const ScriptStep* ReplaySchedule::nextKey()
{
    while (!keys_.done() && keys_.front().kind == ScriptStep::Kind::Clock) keys_.pop();
    return keys_.done() ? nullptr : &keys_.front();
}

void ReplaySchedule::feed(KeyQueue& keys, std::int64_t elapsedMilliseconds)
{
    while (keys.size() < KeyQueue::kCapacity) {
        std::optional<std::int64_t> due = nextDueMilliseconds();
        if (!due || *due > elapsedMilliseconds) return;
        keys.push(std::move(keys_.front().key));
        due_ = *due;
        keys_.pop();
    }
}

std::optional<std::int64_t> ReplaySchedule::nextDueMilliseconds()
{
    const ScriptStep* key = nextKey();
    if (!key) return std::nullopt;
    // Times never run back: a key is never due before the one typed ahead of it.
    return key->atMilliseconds ? std::max(due_, *key->atMilliseconds) : due_;
}

std::optional<int> ReplaySchedule::clockReading()
{
    while (!readings_.done()) {
        const ScriptStep& step = readings_.front();
        if (step.kind == ScriptStep::Kind::Key) {
            if (keysBeforeReading_ == keysTaken_) return std::nullopt;
            ++keysBeforeReading_;
        } else if (keysBeforeReading_ == keysTaken_) {
            int hundredths = step.clockHundredths;
            readings_.pop();
            return hundredths;
        }
        // A key already taken, or a reading the game skipped: never used later.
        readings_.pop();
    }
    return std::nullopt;
}

}  // namespace nalle
