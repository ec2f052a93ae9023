// --summary: every round and game of the run as JSON Lines, beside the other outputs and
// changing none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "run_nalle.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Three wrong letters and LUXEMBURG, then four more on TOKIO: a loss; a new game's mode
// prompt, where the run ends.
const std::vector<std::string> kLostGame = {"--clock", "19:45:00.00", "--keys",
                                            "{ENTER}{ENTER}Vqzwluxembrg1QXZW1{ENTER}{ENTER}"};

TEST(RunnerSummary, ARoundALineAndTheGame)
{
    TempFolder folder;
    std::vector<std::string> arguments = kLostGame;
    arguments.insert(arguments.end(), {"--summary", folder.file("summary.jsonl")});
    NalleRun run = runNalleHeadless(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = linesOf(readFile(folder.file("summary.jsonl")));
    ASSERT_EQ(lines.size(), 3u);
    const struct {
        std::size_t line;
        std::string holds;
    } expected[] = {
        {0, "{\"kind\":\"round\",\"game\":1,\"round\":1,\"place\":61,\"question\":\"LUXEMBURG\",\"answer\":\"LUXEMBURG\","},
        {0, "\"solved\":true,\"wrong\":\"QZW\",\"misses\":3,\"keys\":\"qzwluxembrg\",\"ms\":"},
        {1, "\"round\":2,\"place\":37,\"question\":\"TOKIO\",\"answer\":\"JAPANI\",\"country\":\"JAPANI\",\"capital\":\"TOKIO\","},
        {1, "\"solved\":false,\"wrong\":\"QXZW\",\"misses\":4,\"keys\":\"QXZW\",\"ms\":"},
        {2, "{\"kind\":\"game\",\"game\":1,\"mode\":\"V\",\"outcome\":\"lost\",\"rounds\":2,\"words\":1,\"misses\":7,\"ms\":"},
    };
    for (const auto& e : expected) EXPECT_NE(lines[e.line].find(e.holds), std::string::npos) << lines[e.line];
}

TEST(RunnerSummary, LeavesTheOtherOutputsAsTheyWere)
{
    TempFolder folder;
    std::vector<std::string> plain = kLostGame;
    plain.insert(plain.end(), {"--events", folder.file("plain.log"), "--text", folder.file("plain.txt")});
    std::vector<std::string> summarised = kLostGame;
    summarised.insert(summarised.end(), {"--events", folder.file("with.log"), "--text", folder.file("with.txt"),
                                         "--summary", "-"});
    ASSERT_EQ(runNalleHeadless(plain).exitCode, 0);
    ASSERT_EQ(runNalleHeadless(summarised).exitCode, 0);
    EXPECT_EQ(readFile(folder.file("with.log")), readFile(folder.file("plain.log")));
    EXPECT_EQ(readFile(folder.file("with.txt")), readFile(folder.file("plain.txt")));
}

TEST(RunnerSummary, ANoGameRunWritesAnEmptyFileAndOneFileTwiceIsRefused)
{
    TempFolder folder;
    EXPECT_EQ(runNalleHeadless({"--keys", "{ENTER}", "--summary", folder.file("s")}).exitCode, 0);
    EXPECT_EQ(readFile(folder.file("s")), "");
    NalleRun twice = runNalleHeadless({"--keys", "", "--summary", folder.file("x"), "--events", folder.file("x")});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_NE(twice.errors.find("same file"), std::string::npos) << twice.errors;
}

// The value of a field of a summary line ("ms", "answer"): what stands after its name.
std::string fieldOf(const std::string& line, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    return line.substr(at, line.find_first_of(",}", at) - at);
}

std::string timeMark(int milliseconds)
{
    char mark[32];
    std::snprintf(mark, sizeof mark, "{@%d.%03d}", milliseconds / 1000, milliseconds % 1000);
    return mark;
}

// The keys that write an answer: each letter once, in lower case, as typed.
std::string lettersTyped(const std::string& answer)
{
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < answer.size();) {
        std::size_t n = static_cast<unsigned char>(answer[i]) >= 0xC0 ? 2 : 1;
        std::string letter = answer.substr(i, n);
        if (letter == "Ä") letter = "ä";
        else if (letter == "Ö") letter = "ö";
        else letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
        if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
        i += n;
    }
    std::string keys;
    for (const std::string& letter : letters) keys += letter;
    return keys;
}

// A run whose keys come at known times: a round's time is from its showing (the mode key,
// or the "1" that asked for it) to the key that ended it, and the game's to its end prompt.
TEST(RunnerSummary, TimesAreThoseOfTheKeys)
{
    TempFolder folder;
    const std::string start = "{@1.000}{ENTER}{@2.000}{ENTER}{@3.000}v";
    // The place depends only on the clock when the round is set up: find it first.
    NalleRun first = runNalleHeadless({"--clock", "10:00:00.00", "--keys", start, "--summary", folder.file("first")});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const std::string answer = fieldOf(readFile(folder.file("first")), "answer");
    ASSERT_FALSE(answer.empty());

    // The word's letters half a second apart from 4 s; "1" two seconds after the last; then
    // seven digits, wrong in any round, two seconds apart: longer than the game is busy
    // after any of them (the 28 bees' tones take 1.6 s), so each is taken at its time.
    std::string keys = start;
    int at = 4000;
    std::string letters = lettersTyped(answer);
    for (std::size_t i = 0; i < letters.size();) {
        std::size_t n = static_cast<unsigned char>(letters[i]) >= 0xC0 ? 2 : 1;
        keys += timeMark(at) + letters.substr(i, n);
        at += 500;
        i += n;
    }
    const int lastLetter = at - 500;
    const int one = lastLetter + 2000;
    keys += timeMark(one) + "1";
    int seventh = 0;
    for (int digit = 0; digit < 7; ++digit) {
        seventh = one + 1000 + 2000 * digit;
        keys += timeMark(seventh) + std::string(1, static_cast<char>('1' + digit));
    }
    NalleRun run = runNalleHeadless({"--clock", "10:00:00.00", "--keys", keys, "--summary", folder.file("summary"),
                                     "--events", folder.file("events")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = linesOf(readFile(folder.file("summary")));
    ASSERT_EQ(lines.size(), 3u) << readFile(folder.file("summary"));
    EXPECT_EQ(fieldOf(lines[0], "answer"), answer);
    EXPECT_EQ(fieldOf(lines[0], "solved"), "true");
    EXPECT_EQ(fieldOf(lines[0], "ms"), std::to_string(lastLetter - 3000));
    EXPECT_EQ(fieldOf(lines[1], "solved"), "false");
    EXPECT_EQ(fieldOf(lines[1], "ms"), std::to_string(seventh - one));
    // The end prompt comes after the pause of 501 counts, the last event before it.
    std::string pause;
    for (const std::string& line : linesOf(readFile(folder.file("events"))))
        if (line.ends_with(" delay 501")) pause = line.substr(0, line.find(' '));
    ASSERT_FALSE(pause.empty());
    const long pauseAt = std::lround(std::stod(pause) * 1000);
    EXPECT_EQ(fieldOf(lines[2], "ms"), std::to_string(pauseAt + 501 - 3000));
}

}  // namespace
}  // namespace nalle::testing
