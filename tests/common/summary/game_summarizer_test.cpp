// The summary of a game is what its screens showed: the reference runs' places, answers and
// wrong letters, read from their recorded screens, and the place table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_options.h"
#include "place_table.h"
#include "recording/key_script.h"
#include "summary/summary_lines.h"
#include "summary/summary_reader.h"
#include "summary_play.h"
#include "text_cells.h"

namespace nalle {
namespace {

using testing::summariesOf;
using testing::textCells;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every step's screen of a run's text.txt: 25 rows each.
std::vector<std::string> screensOf(const std::string& text)
{
    std::vector<std::string> screens;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("step ")) {
            screens.emplace_back();
            continue;
        }
        if (!screens.empty()) screens.back() += line + "\n";
    }
    return screens;
}

int characters(const std::string& utf8)
{
    int count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool someScreenShows(const std::vector<std::string>& screens, int row, int column, const std::string& text)
{
    for (const std::string& screen : screens)
        if (textCells(screen, row, column, characters(text)) == text) return true;
    return false;
}

struct ExpectedRound {
    bool solved;
    std::string wrong;
    int misses;
};

struct ReferenceCase {
    const char* run;
    char mode;
    GameOutcome outcome;
    std::vector<ExpectedRound> rounds;
};

std::vector<ExpectedRound> nineSolved() { return std::vector<ExpectedRound>(9, {true, "", 0}); }

const ReferenceCase kReferenceCases[] = {
    {"won_countries", 'V', GameOutcome::Won, nineSolved()},
    {"won_capitals", 'K', GameOutcome::Won, nineSolved()},
    {"lost_countries", 'V', GameOutcome::Lost, {{true, "QZW", 3}, {false, "QXZW", 4}}},
    {"lost_capitals", 'K', GameOutcome::Lost, {{true, "QXZ", 3}, {false, "QXZW", 4}}},
    // x, the extended key (a blank and its scan code's glyph), ENTER, ESC, 1; then q, x.
    {"odd_keys_capitals", 'K', GameOutcome::Lost, {{true, "X H♪←1", 5}, {false, "QX", 2}}},
    // ESC at the continue prompt leaves the game.
    {"odd_keys_countries", 'V', GameOutcome::Left, {{true, "Ö", 1}}},
};

TEST(SummaryOfReferenceRuns, AgreesWithTheScreensAndThePlaceTable)
{
    for (const ReferenceCase& c : kReferenceCases) {
        SCOPED_TRACE(c.run);
        const std::string folder = std::string(NALLE_REFERENCE_RUNS) + "/" + c.run;
        std::string clock = fileText(folder + "/clock.txt");
        while (!clock.empty() && (clock.back() == '\n' || clock.back() == '\r')) clock.pop_back();
        std::optional<int> start = parseClock(clock);
        ASSERT_TRUE(start);
        const std::vector<GameSummary> games = summariesOf(fileText(folder + "/keys.txt"), *start / 100.0);
        const std::vector<std::string> screens = screensOf(fileText(folder + "/text.txt"));
        ASSERT_FALSE(screens.empty());

        // The runs that go on to a new game stop at its mode prompt: no second game.
        ASSERT_EQ(games.size(), 1u);
        const GameSummary& game = games[0];
        EXPECT_EQ(game.number, 1);
        EXPECT_EQ(game.mode, c.mode);
        EXPECT_EQ(game.outcome, c.outcome);
        ASSERT_EQ(game.rounds.size(), c.rounds.size());
        int words = 0;
        int misses = 0;
        for (std::size_t i = 0; i < c.rounds.size(); ++i) {
            const RoundSummary& round = game.rounds[i];
            SCOPED_TRACE("round " + std::to_string(i + 1) + ": " + round.question);
            EXPECT_EQ(round.number, static_cast<int>(i) + 1);
            EXPECT_EQ(round.solved, c.rounds[i].solved);
            EXPECT_EQ(round.wrong, c.rounds[i].wrong);
            EXPECT_EQ(round.misses, c.rounds[i].misses);
            words += round.solved ? 1 : 0;
            misses += round.misses;

            // The place table's record, its names as the mode gives them.
            ASSERT_GE(round.place, 1);
            ASSERT_LE(round.place, kPlaceCount);
            const PlaceRecord& place = placeTable()[round.place - 1];
            EXPECT_EQ(round.country, place.country);
            EXPECT_EQ(round.capital, place.capital);
            EXPECT_EQ(round.question, c.mode == 'K' ? place.country : place.capital);
            EXPECT_EQ(round.answer, c.mode == 'K' ? place.capital : place.country);
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(game.rounds[j].place, round.place);

            // The screens: the question on row 18, a solved answer revealed whole on row 20,
            // a lost one boxed on row 13 of the burst picture, the wrong letters on row 22.
            EXPECT_TRUE(someScreenShows(screens, 18, 5, round.question));
            const int answerRow = round.solved ? 20 : 13;
            EXPECT_TRUE(someScreenShows(screens, answerRow, 5, round.answer));
            if (!round.wrong.empty()) {
                EXPECT_TRUE(someScreenShows(screens, 22, 11, round.wrong));
            }
        }
        EXPECT_EQ(game.words(), words);
        EXPECT_EQ(game.misses(), misses);
    }
}

TEST(SummaryOfReferenceRuns, KeepsEveryKeyOfARoundAsTyped)
{
    const std::string folder = std::string(NALLE_REFERENCE_RUNS) + "/odd_keys_capitals";
    const std::vector<GameSummary> games = summariesOf(fileText(folder + "/keys.txt"), *parseClock("22:01:44.74") / 100.0);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].rounds.size(), 2u);
    // Repeats, the other case, the extended key and ENTER and ESC are all keys of the round;
    // the keys at the continue prompt (x, F1, 1) are not.
    EXPECT_EQ(games[0].rounds[0].keys, "kKöÖxX{UP}{ENTER}{ESC}1penhami");
    EXPECT_EQ(games[0].rounds[1].keys, "qx");
}

struct ScriptCase {
    const char* what;
    const char* script;
    std::vector<std::string> games;  // mode, outcome, rounds, words, misses of each
};

std::string shape(const GameSummary& game)
{
    return std::string(1, game.mode) + " " + outcomeName(game.outcome) + " " + std::to_string(game.rounds.size()) +
           " " + std::to_string(game.words()) + " " + std::to_string(game.misses());
}

const ScriptCase kScriptCases[] = {
    {"no game before a mode is chosen", "{ENTER}{ENTER}", {}},
    {"a mode prompt refusing keys", "{ENTER}{ENTER}{ESC}x{ENTER}1", {}},
    {"ESC at the title, instructions and mode prompt ignored, in a round a wrong letter",
     "{ESC}{ENTER}{ESC}{ENTER}{ESC}v{ESC}", {"V left 1 0 1"}},
    {"repeats cost nothing", "{ENTER}{ENTER}v11111112222334567", {"V lost 1 0 7"}},
    {"an extended key counts each press", "{ENTER}{ENTER}k{UP}{UP}{UP}{UP}{UP}{UP}{UP}", {"K lost 1 0 7"}},
    {"ESC at the end prompt keeps the loss", "{ENTER}{ENTER}K1234567{ESC}", {"K lost 1 0 7"}},
    {"games in a row, the mode asked again",
     "{ENTER}{ENTER}v1234567" "1{ENTER}{ENTER}k1234567" "1{ENTER}{ENTER}V1234567" "1{ENTER}{ENTER}K123",
     {"V lost 1 0 7", "K lost 1 0 7", "V lost 1 0 7", "K left 1 0 3"}},
};

TEST(SummaryOfScripts, FollowsEveryPromptAndGame)
{
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.what);
        const std::vector<GameSummary> games = summariesOf(c.script);
        std::vector<std::string> shapes;
        for (const GameSummary& game : games) shapes.push_back(shape(game));
        EXPECT_EQ(shapes, c.games);
        for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(games[i].number, static_cast<int>(i) + 1);
    }
}

TEST(SummaryOfScripts, SeesTheLossWhereverTheMarkersPatchIsPutBack)
{
    // The map patch under the marker is put back over the burst picture and may cover part
    // of its texts; on many clocks the rounds ask many places, each lost at once.
    for (int minute = 0; minute < 60; ++minute) {
        const double clock = 8 * 3600 + minute * 61 + 0.37;
        const std::vector<GameSummary> games = summariesOf("{ENTER}{ENTER}k1234567", clock);
        ASSERT_EQ(games.size(), 1u);
        SCOPED_TRACE(games[0].rounds.at(0).question);
        EXPECT_EQ(shape(games[0]), "K lost 1 0 7");
        EXPECT_EQ(games[0].rounds[0].wrong, "1234567");
    }
}

TEST(SummaryOfScripts, ARoundStillPlayedWhenTheRunEndsIsUnsolvedWithItsAnswer)
{
    const std::vector<GameSummary> games = summariesOf("{ENTER}{ENTER}v1");
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].rounds.size(), 1u);
    const RoundSummary& round = games[0].rounds[0];
    EXPECT_FALSE(round.solved);
    EXPECT_EQ(round.wrong, "1");
    EXPECT_EQ(round.keys, "1");
    EXPECT_EQ(round.answer, placeTable()[round.place - 1].country);
}

// The seventh wrong key ends the game whatever it is: a blank, ESC and ENTER are guesses in
// a round like any letter, and a repeated wrong key before it costs nothing.
struct SeventhKeyCase {
    const char* what;
    const char* keys;      // typed in the round
    const char* recorded;  // the round's keys as the summary writes them
    const char* wrong;     // as the list after "EI SOVI:" shows them
};

const SeventhKeyCase kSeventhKeyCases[] = {
    {"a blank", "123456 ", "123456 ", "123456 "},
    {"ESC", "123456{ESC}", "123456{ESC}", "123456←"},
    {"ENTER", "123456{ENTER}", "123456{ENTER}", "123456♪"},
    {"a repeat before it", "1123456 ", "1123456 ", "123456 "},
    {"a repeat and an extended key", "12{UP}23456", "12{UP}23456", "12 H3456"},
};

TEST(SummaryOfScripts, CountsTheSeventhWrongKeyWhateverItIs)
{
    for (const char* mode : {"v", "k"}) {
        for (const SeventhKeyCase& c : kSeventhKeyCases) {
            SCOPED_TRACE(std::string(mode) + ", " + c.what);
            const std::vector<GameSummary> games =
                summariesOf(std::string("{ENTER}{ENTER}") + mode + c.keys, 12 * 3600.0);
            ASSERT_EQ(games.size(), 1u);
            EXPECT_EQ(games[0].outcome, GameOutcome::Lost);
            ASSERT_EQ(games[0].rounds.size(), 1u);
            const RoundSummary& round = games[0].rounds[0];
            EXPECT_FALSE(round.solved);
            EXPECT_EQ(round.misses, 7);
            EXPECT_EQ(round.keys, c.recorded);
            EXPECT_EQ(round.wrong, c.wrong);
        }
    }
}

// A round of thousands of keys (one wrong letter typed again and again costs nothing) is
// summed up in bounded room: its first 1,000 keys written, the rest counted.
TEST(SummaryOfScripts, KeepsARoundsFirstThousandKeysAndCountsTheRest)
{
    const std::vector<GameSummary> games = summariesOf("{ENTER}{ENTER}v" + std::string(2500, 'q'));
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].rounds.size(), 1u);
    const RoundSummary& round = games[0].rounds[0];
    const std::string kept(1000, 'q');
    EXPECT_EQ(round.keys, kept);
    EXPECT_EQ(round.keysLeftOut, 1500);
    EXPECT_EQ(round.misses, 1);
    const std::string lines = summaryLines(games[0]);
    EXPECT_NE(lines.find("\"keys\":\"" + kept + "\",\"keys_left_out\":1500,\"ms\":"), std::string::npos) << lines;
    const std::vector<GameSummary> readBack = readSummaryLines(lines);
    ASSERT_EQ(readBack.size(), 1u);
    EXPECT_EQ(readBack[0].rounds.at(0).keysLeftOut, 1500);

    // A round of fewer keys has no such field.
    const std::vector<GameSummary> short_ = summariesOf("{ENTER}{ENTER}vq");
    ASSERT_EQ(short_.size(), 1u);
    EXPECT_EQ(short_[0].rounds[0].keysLeftOut, 0);
    EXPECT_EQ(summaryLines(short_[0]).find("keys_left_out"), std::string::npos);
}

}  // namespace
}  // namespace nalle
