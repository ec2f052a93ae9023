/*
 * Splits the steps into two queues: keys with their due times, and clock readings tagged with the
 * number of keys before them. feed() empties the first by elapsed time, while clockReading()
 * matches the second against the keys taken, so readings follow the game's progress and not the
 * time.
 */
#include "replay_schedule.h"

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
        // A key without a time takes the due time so far: keys at 500, none and 300 ms are all due
        // at 500.
        keys_.push_back({step.key, due});
    }
}

void ReplaySchedule::feed(KeyQueue& keys, std::int64_t elapsedMilliseconds)
{
    while (!keys_.empty() && keys_.front().dueMilliseconds <= elapsedMilliseconds &&
           keys.size() < KeyQueue::kCapacity) {
        keys.push(keys_.front().key);
        keys_.pop_front();
    }
}

std::optional<std::int64_t> ReplaySchedule::nextDueMilliseconds() const
{
    if (keys_.empty()) return std::nullopt;
    return keys_.front().dueMilliseconds;
}

std::optional<int> ReplaySchedule::clockReading()
{
    while (!readings_.empty() && readings_.front().keysBefore < keysTaken_) readings_.pop_front();
    // A reading tagged with more keys than were taken stays queued for later.
    if (readings_.empty() || readings_.front().keysBefore != keysTaken_) return std::nullopt;
    int hundredths = readings_.front().hundredths;
    readings_.pop_front();
    return hundredths;
}

}  // namespace nalle
