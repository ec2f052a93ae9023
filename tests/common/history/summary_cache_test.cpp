// The cache of --tulokset: what it wrote reads back; anything else is no cache at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/summary_cache.h"

namespace nalle {
namespace {

// The two entries differ on purpose. The first holds the same game twice, with non-ASCII letters
// in its round, and the second has a negative number and no games, so a round trip has to keep
// signs, repeats and an empty list.
std::vector<CachedRecording> sample()
{
    GameSummary game;
    game.number = 1;
    game.mode = 'K';
    game.outcome = GameOutcome::Lost;
    RoundSummary round;
    round.number = 1;
    round.place = 4;
    round.country = "TANSKA";
    round.capital = "KÖÖPENHAMINA";
    round.question = "TANSKA";
    round.answer = "KÖÖPENHAMINA";
    round.wrong = "1234567";
    round.misses = 7;
    round.keys = "1234567";
    game.rounds = {round};
    game.startMilliseconds = 2500;
    return {{"nalle-20261230-101500-11.rec", 812, 1735550100123456789, {game, game}},
            {"nalle-20261230-111500-12.rec", 38, -5, {}}};
}

TEST(SummaryCache, ReadsBackWhatItWrote)
{
    const std::vector<CachedRecording> recordings = sample();
    EXPECT_EQ(readSummaryCache(summaryCacheText(recordings)), recordings);
    EXPECT_TRUE(readSummaryCache(summaryCacheText({})).empty());
}

TEST(SummaryCache, AnythingButAWholeCacheIsNone)
{
    const std::string text = summaryCacheText(sample());
    // Each text here damages the good one in a single way, and one flaw anywhere must empty the
    // whole result, even though other entries could still be read.
    std::vector<std::string> broken = {
        "",
        text.substr(0, text.size() - 1),       // the last line cut
        text.substr(0, text.size() / 2),
        "{\"kind\":\"results-cache\",\"format\":2}\n",
        text.substr(text.find('\n') + 1),       // no first line
    };
    std::string badNumber = text;
    // The find must succeed: replace throws on npos, so a changed wording of the file line stops
    // the test instead of letting it pass on undamaged text.
    badNumber.replace(badNumber.find("#FILE 812"), 9, "#FILE 8x2");
    broken.push_back(badNumber);
    std::string badName = text;
    // Overwrites the five letters of "nalle", turning the name into a path that climbs out of its
    // directory.
    badName.replace(badName.find("nalle-20261230-101500"), 5, "../..");
    broken.push_back(badName);
    std::string badLine = text;
    badLine.insert(badLine.find("{\"kind\":\"round\""), "garbage\n");
    broken.push_back(badLine);
    for (const std::string& b : broken) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(readSummaryCache(b).empty());
    }
}

}  // namespace
}  // namespace nalle
