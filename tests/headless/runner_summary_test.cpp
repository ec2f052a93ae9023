// --summary: every round and game of the run as JSON Lines, beside the other outputs and
// changing none of them.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nalle::testing
