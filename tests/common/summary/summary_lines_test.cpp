/*
 * Compares the JSON text written for a hand-built game with the exact expected string, so field
 * order, spacing and line ends are all fixed here. A second test puts single strings through
 * jsonString. No game is played.
 */
#include <gtest/gtest.h>

#include <string>

#include "summary/summary_lines.h"

namespace nalle {
namespace {

TEST(SummaryLines, ARoundALineThenTheGame)
{
    GameSummary game;
    game.number = 2;
    game.mode = 'K';
    game.outcome = GameOutcome::Lost;
    game.milliseconds = 61000;
    game.rounds.push_back({1, 4, "TANSKA", "KÖÖPENHAMINA", "TANSKA", "KÖÖPENHAMINA", true, "X H♪←1", 5,
                           "kx{UP}{ENTER}{ESC}1\"\\", 1500});
    game.rounds.push_back({2, 61, "LUXEMBURG", "LUXEMBURG", "LUXEMBURG", "LUXEMBURG", false, "QX", 2, "qx", 700});
    // The game line's totals come from the rounds: one solved round gives 1 word, and 5 + 2 misses
    // give 7. Its ms is the game's own 61000, not 1500 + 700.
    EXPECT_EQ(summaryLines(game),
              "{\"kind\":\"round\",\"game\":2,\"round\":1,\"place\":4,\"question\":\"TANSKA\",\"answer\":\"KÖÖPENHAMINA\","
              "\"country\":\"TANSKA\",\"capital\":\"KÖÖPENHAMINA\",\"solved\":true,\"wrong\":\"X H♪←1\",\"misses\":5,"
              "\"keys\":\"kx{UP}{ENTER}{ESC}1\\\"\\\\\",\"ms\":1500}\n"
              "{\"kind\":\"round\",\"game\":2,\"round\":2,\"place\":61,\"question\":\"LUXEMBURG\",\"answer\":\"LUXEMBURG\","
              "\"country\":\"LUXEMBURG\",\"capital\":\"LUXEMBURG\",\"solved\":false,\"wrong\":\"QX\",\"misses\":2,"
              "\"keys\":\"qx\",\"ms\":700}\n"
              "{\"kind\":\"game\",\"game\":2,\"mode\":\"K\",\"outcome\":\"lost\",\"rounds\":2,\"words\":1,\"misses\":7,"
              "\"ms\":61000,\"start_ms\":0}\n");
}

TEST(SummaryLines, JsonStringsEscapeWhatJsonCannotHoldAsItIs)
{
    // The control characters need the explicit length 4, since a plain literal would end at its
    // leading zero byte.
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", "\"\""},
        {"ÄÖ", "\"ÄÖ\""},
        {"\"\\", "\"\\\"\\\\\""},
        {std::string("\0\r\x1b\x7f", 4), "\"\\u0000\\u000d\\u001b\\u007f\""},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonString(c.text), c.json);
}

}  // namespace
}  // namespace nalle
