/*
 * Checks a replay script's timing and clock readings with literal times, so no real clock is
 * waited on. One path feeds due keys into a KeyQueue in script order, and a full queue leaves the
 * rest with the schedule. The other hands out recorded clock readings, with keyTaken() moving the
 * position that decides which reading is current.
 */
#include "recording/replay_schedule.h"

#include <gtest/gtest.h>

namespace nalle {
namespace {

ReplaySchedule scheduleOf(std::string_view script) { return ReplaySchedule(readKeyScript(std::string(script)).steps()); }

TEST(ReplaySchedule, QueuesKeysWhenTheirTimeHasCome)
{
    ReplaySchedule schedule = scheduleOf("{@1.000}a{@1.500}b{@1.200}c{@3.000}d");
    KeyQueue keys;
    schedule.feed(keys, 999);
    EXPECT_TRUE(keys.empty());
    // 999 is one millisecond short of a's time, so the feed above leaves a with the schedule and
    // its time is still the next due.
    EXPECT_EQ(schedule.nextDueMilliseconds(), 1000);
    schedule.feed(keys, 1500);
    // c's time runs back: it is due with b, never before it.
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys.pop(), "a");
    EXPECT_EQ(keys.pop(), "b");
    EXPECT_EQ(keys.pop(), "c");
    EXPECT_EQ(schedule.nextDueMilliseconds(), 3000);
    schedule.feed(keys, 5000);
    EXPECT_EQ(keys.pop(), "d");
    EXPECT_TRUE(schedule.allKeysQueued());
    EXPECT_FALSE(schedule.nextDueMilliseconds());
}

TEST(ReplaySchedule, AFullQueueHoldsKeysBackInsteadOfLosingThem)
{
    std::string script;
    for (int i = 0; i < 20; ++i) script += "{@0.100}" + std::string(1, static_cast<char>('a' + i));
    ReplaySchedule schedule = scheduleOf(script);
    KeyQueue keys;
    schedule.feed(keys, 200);
    EXPECT_EQ(keys.size(), KeyQueue::kCapacity);
    std::string taken;
    // Ends only when both the queue and the schedule are empty. Refilling just when the queue runs
    // dry makes the keys cross from one feed to the next, so a lost, doubled or reordered key
    // would show in the final string.
    while (!keys.empty() || !schedule.allKeysQueued()) {
        if (keys.empty()) schedule.feed(keys, 200);
        taken += keys.pop();
    }
    EXPECT_EQ(taken, "abcdefghijklmnopqrst");
}

TEST(ReplaySchedule, ClockReadingsGoWithTheKeysTakenBeforeThem)
{
    ReplaySchedule schedule = scheduleOf("{CLOCK 00:00:01.00}a{CLOCK 00:00:02.00}bc{CLOCK 00:00:03.00}");
    EXPECT_EQ(schedule.clockReading(), 100);
    EXPECT_FALSE(schedule.clockReading());  // one reading, one read
    schedule.keyTaken();
    EXPECT_EQ(schedule.clockReading(), 200);
    schedule.keyTaken();
    EXPECT_FALSE(schedule.clockReading());  // none recorded after b
    schedule.keyTaken();
    EXPECT_EQ(schedule.clockReading(), 300);
}

TEST(ReplaySchedule, AReadingTheGameSkippedIsNotUsedLater)
{
    ReplaySchedule schedule = scheduleOf("a{CLOCK 00:00:02.00}b{CLOCK 00:00:03.00}");
    schedule.keyTaken();
    schedule.keyTaken();
    // Both keys are taken without a read in between, so the 200 recorded after a is passed over
    // and only the reading after b is left.
    EXPECT_EQ(schedule.clockReading(), 300);
}

}  // namespace
}  // namespace nalle
