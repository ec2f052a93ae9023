// --places: the runner's games ask only the chosen places, the summary names the set, and a
// recording's set is replayed as it was played.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "place_continents.h"
#include "places/place_choice.h"
#include "run_nalle.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

// Thirty games of one round each, lost on seven digits: each first round picks from a
// clock the tones before it have moved on.
std::string thirtyOneRoundGames()
{
    std::string keys;
    // Digits 1 to 7 are the seven misses that lose the game. The eighth digit, the second 1,
    // answers the prompt after the loss, so that the next pass's two ENTERs lead to a new mode
    // prompt and its v starts another game.
    for (int game = 0; game < 30; ++game) keys += "{ENTER}{ENTER}v12345671";
    return keys;
}

struct Summary {
    // One entry for each round line, in the order played and with repeats kept, so the size
    // doubles as a count of rounds.
    std::vector<int> places;
    std::vector<std::string> gameLines;
};

Summary summaryOf(const std::string& text)
{
    Summary summary;
    std::istringstream in(text);
    // The quote right after the name keeps this from matching the "places" field that ends a game
    // line.
    const std::regex place("\"place\":([0-9]+)");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (line.starts_with("{\"kind\":\"round\"") && std::regex_search(line, match, place))
            summary.places.push_back(std::stoi(match[1]));
        if (line.starts_with("{\"kind\":\"game\"")) summary.gameLines.push_back(line);
    }
    return summary;
}

// Runs the game from a fixed clock, so two runs differ only by what the caller adds. Tests call
// this repeatedly with one folder: each run has to replace summary.jsonl, or the counts of 30
// would grow.
Summary runWith(const std::vector<std::string>& more, const TempFolder& folder)
{
    std::vector<std::string> arguments{"--clock", "08:15:00.00", "--summary", folder.file("summary.jsonl")};
    arguments.insert(arguments.end(), more.begin(), more.end());
    NalleRun run = runNalleHeadless(arguments);
    // EXPECT, since ASSERT can't be used in a function that returns a value; after a failed run
    // the callers' own counts stop the test.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return summaryOf(readFile(folder.file("summary.jsonl")));
}

TEST(RunnerPlaces, EachRegionsGamesAskOnlyItsPlacesAndTheSummaryNamesIt)
{
    TempFolder folder;
    for (const char* name : {"eurooppa", "aasia", "amerikka", "afrikka", "oseania", "eurooppa,aasia", "africa,oceania"}) {
        // The expected places and name come from the parsed request, so the list may mix
        // spellings: the summary must end with choice.name, not with the text typed.
        const PlaceChoice choice = regionChoice(readPlacesRequest(name).regions);
        const Summary summary = runWith({"--places", name, "--keys", thirtyOneRoundGames()}, folder);
        ASSERT_EQ(summary.places.size(), 30u) << name;
        std::set<int> asked;
        for (int place : summary.places) {
            EXPECT_TRUE(choice.places.contains(place)) << name << ": " << place;
            asked.insert(place);
        }
        // Being inside the region isn't enough: a runner stuck on one place would pass the check
        // above.
        EXPECT_GT(asked.size(), 3u) << name << ": the clock still picks";
        ASSERT_EQ(summary.gameLines.size(), 30u);
        for (const std::string& line : summary.gameLines)
            EXPECT_TRUE(line.ends_with(",\"places\":\"" + choice.name + "\"}")) << line;
    }
}

TEST(RunnerPlaces, EveryPlaceIsTheGameAsBeforeWithNoNameInTheSummary)
{
    TempFolder folder;
    const std::string keys = thirtyOneRoundGames();
    const Summary plain = runWith({"--keys", keys}, folder);
    const Summary all = runWith({"--places", "kaikki", "--keys", keys}, folder);
    // Compared as vectors, so the order of the places must agree too, not just the set.
    EXPECT_EQ(all.places, plain.places);
    EXPECT_EQ(all.gameLines, plain.gameLines);
    for (const std::string& line : plain.gameLines) EXPECT_EQ(line.find("places"), std::string::npos) << line;
    std::set<int> continents;
    for (int place : plain.places) continents.insert(static_cast<int>(continentOf(place)));
    // Places from at least two continents show that the plain game isn't held to one region.
    EXPECT_GT(continents.size(), 1u);
}

TEST(RunnerPlaces, ARecordingsSetIsReplayedAndNamedUnlessPlacesSaysOtherwise)
{
    TempFolder folder;
    // The header carries the set as a name, a colon and the place numbers; the keys follow on the
    // next line.
    const std::string recording = "{RECORDING 1 nalle 1.0.0 08:15:00.00 places=amerikka:39,40,41,42,43,56,57,58,59}\n" +
                                  thirtyOneRoundGames() + "\n";
    writeFile(folder.file("game.rec"), recording);
    const Summary replayed = runWith({"--keys-file", folder.file("game.rec")}, folder);
    ASSERT_EQ(replayed.places.size(), 30u);
    for (int place : replayed.places) EXPECT_EQ(continentOf(place), Continent::Americas) << place;
    EXPECT_TRUE(replayed.gameLines.front().ends_with(",\"places\":\"amerikka\"}")) << replayed.gameLines.front();
    // --places wins over the recording's set, as --clock does over its start.
    const Summary asia = runWith({"--keys-file", folder.file("game.rec"), "--places", "aasia"}, folder);
    for (int place : asia.places) EXPECT_EQ(continentOf(place), Continent::Asia) << place;
}

TEST(RunnerPlaces, PracticeAsksWhatTheKeptGamesMissedToppedUpAndReadsTheFolderOnly)
{
    // The kept games (tests/recording/practice_history) missed LUXEMBURG (61, written with
    // three wrong letters), JAPANI (37), AUSTRALIA (12) and SRILANKA (60): practice is
    // those four and the first five places never asked.
    TempFolder folder;
    // Working on a copy leaves the shared history untouched and lets the file count below show
    // whether the run added anything.
    const std::filesystem::path kept = folder.path() / "kept";
    std::filesystem::copy(NALLE_PRACTICE_HISTORY, kept);
    const std::set<int> practice{1, 2, 3, 4, 5, 12, 37, 60, 61};
    const Summary summary =
        runWith({"--places", "harjoittele", "--history", kept.string(), "--keys", thirtyOneRoundGames()}, folder);
    ASSERT_EQ(summary.places.size(), 30u);
    std::set<int> asked(summary.places.begin(), summary.places.end());
    for (int place : asked) EXPECT_TRUE(practice.contains(place)) << place;
    // Only four places were missed, so a fifth different one must come from the topping up, 1 to
    // 5.
    EXPECT_GT(asked.size(), 4u);
    EXPECT_TRUE(summary.gameLines.front().ends_with(",\"places\":\"harjoittele\"}")) << summary.gameLines.front();
    // Nothing is written into the kept games' folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kept)) names.push_back(entry.path().filename());
    EXPECT_EQ(names.size(), 2u);
    // A folder with no game: the first nine places.
    std::filesystem::create_directory(folder.path() / "none");
    // This folder exists but is empty, which is accepted; a path that is no folder is refused, as
    // the next test shows.
    const Summary fresh = runWith(
        {"--places", "harjoittele", "--history", (folder.path() / "none").string(), "--keys", thirtyOneRoundGames()}, folder);
    for (int place : fresh.places) EXPECT_LE(place, 9);
}

TEST(RunnerPlaces, PracticeWithoutAFolderIsRefused)
{
    TempFolder folder;
    // Called directly because runWith expects exit code 0 and a summary to read.
    NalleRun run = runNalleHeadless({"--places", "harjoittele", "--history", folder.file("missing")});
    EXPECT_EQ(run.exitCode, 2);
    // The message is matched in two pieces, leaving out the path, which differs with the temporary
    // folder.
    EXPECT_NE(run.errors.find("--history: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("is no folder"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace nalle::testing
