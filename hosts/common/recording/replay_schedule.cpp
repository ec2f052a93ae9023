#include "recording/replay_schedule.h"

#include <algorithm>

namespace nalle {

ReplaySchedule::ReplaySchedule(const std::vector<ScriptStep>& steps)
{
    std::int64_t due = 0;
    for (const ScriptStep& step : steps) {
        if (step.kind == ScriptStep::Kind::Clock) {
            readings_.push_back({keys_.size(), step.clockHundredths});
            continue;
        }
        // Times never run back: a key is never due before the one typed ahead of it.
        if (step.atMilliseconds) due = std::max(due, *step.atMilliseconds);
        keys_.push_back({step.key, due});
    }
}

void ReplaySchedule::feed(KeyQueue& keys, std::int64_t elapsedMilliseconds)
{
    while (nextKey_ < keys_.size() && keys_[nextKey_].dueMilliseconds <= elapsedMilliseconds &&
           keys.size() < KeyQueue::kCapacity) {
        keys.push(keys_[nextKey_].key);
        ++nextKey_;
    }
}

std::optional<std::int64_t> ReplaySchedule::nextDueMilliseconds() const
{
    if (nextKey_ == keys_.size()) return std::nullopt;
    return keys_[nextKey_].dueMilliseconds;
}

std::optional<int> ReplaySchedule::clockReading()
{
    while (nextReading_ < readings_.size() && readings_[nextReading_].keysBefore < keysTaken_) ++nextReading_;
    if (nextReading_ == readings_.size() || readings_[nextReading_].keysBefore != keysTaken_) return std::nullopt;
    return readings_[nextReading_++].hundredths;
}

}  // namespace nalle
