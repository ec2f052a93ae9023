// The runner refuses bad command lines, scripts and output places with one line on stderr,
// exit code 2, and no file written.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "run_nalle.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

// One command line that must be refused. messagePart is looked for anywhere in the error line, so
// it need only hold the words that tell this refusal from others.
struct RefusedRun {
    const char* name;
    std::vector<std::string> arguments;  // "@" stands for the test's folder
    const char* messagePart;
};

void PrintTo(const RefusedRun& c, std::ostream* out) { *out << c.name; }

class RefusedRunTest : public ::testing::TestWithParam<RefusedRun> {};

// Puts the folder's path in place of the first "@" of each argument: "@/keys.txt" becomes a file
// in the folder, "@" alone the folder itself. Later ones in the same argument stay as they are.
std::vector<std::string> placed(const std::vector<std::string>& arguments, const TempFolder& folder)
{
    std::vector<std::string> out;
    for (std::string argument : arguments) {
        if (std::size_t at = argument.find('@'); at != std::string::npos)
            argument.replace(at, 1, folder.path().string());
        out.push_back(argument);
    }
    return out;
}

TEST_P(RefusedRunTest, SaysWhyInOneLineAndWritesNothing)
{
    TempFolder folder;
    // BothKeySources names this file, so it is there to be read and the refusal can only be about
    // the two sources.
    writeFile(folder.file("keys.txt"), "{ENTER}\n");
    std::vector<std::string> arguments = placed(GetParam().arguments, folder);
    // Good outputs before the bad thing must not be written either.
    for (const char* good : {"--pixels", "--events"}) {
        // Put in front, not at the end: after a closing "--keys", as in MissingValue, an added
        // "--pixels" would be taken for its value. The third character of the option picks the
        // ending, 'p' for out.pgm and otherwise out.log.
        if (std::find(arguments.begin(), arguments.end(), good) == arguments.end())
            arguments.insert(arguments.begin(), {good, folder.file(std::string("out") + (good[2] == 'p' ? ".pgm" : ".log"))});
    }
    NalleRun run = runNalleHeadless(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    // rfind from position 0 can match only at the start, so this asks for the prefix.
    EXPECT_EQ(run.errors.rfind("nalle: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().messagePart), std::string::npos) << run.errors;
    std::vector<std::string> left = folder.entries();
    // Only the test's own script may remain. An output, or a temporary file left behind, fails the
    // next check and is named there; front() is evaluated only on that failure, when the list has
    // an entry.
    std::erase(left, "keys.txt");
    EXPECT_TRUE(left.empty()) << left.front();
}

// Byte positions count from 1: {ENTER} takes bytes 1 to 7, so {HOME} is at byte 8. {#256} is one
// past the largest value of a byte. In the SameOutput cases the file does not exist yet, so the
// runner has to know the two places as one from their paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRunTest,
    ::testing::Values(
        RefusedRun{"UnknownOption", {"--fullscreen"}, "unknown option --fullscreen"},
        RefusedRun{"MissingValue", {"--keys"}, "--keys needs a value"},
        RefusedRun{"BothKeySources", {"--keys", "v", "--keys-file", "@/keys.txt"}, "exclude each other"},
        RefusedRun{"BadClock", {"--clock", "12:00:00.5"}, "--clock wants HH:MM:SS.hh"},
        RefusedRun{"BrokenScript", {"--keys", "{ENTER}{HOME}"}, "unknown key {HOME} at byte 8"},
        RefusedRun{"UnclosedBrace", {"--keys", "{ENTER"}, "unclosed"},
        RefusedRun{"CodeOutOfRange", {"--keys", "{#256}"}, "{#256}"},
        RefusedRun{"InvalidUtf8", {"--keys", "\xFF"}, "invalid UTF-8"},
        RefusedRun{"MissingKeysFile", {"--keys-file", "@/none.txt"}, "cannot read keys file"},
        RefusedRun{"KeysFileIsAFolder", {"--keys-file", "@"}, "cannot read keys file"},
        RefusedRun{"KeysFileEndlessZeros", {"--keys-file", "/dev/zero"}, "larger than 64 MiB"},
        RefusedRun{"KeysFileEndlessNoise", {"--keys-file", "/dev/urandom"}, "larger than 64 MiB"},
        RefusedRun{"OutputInMissingFolder", {"--screen", "@/no/such/out.png"}, "cannot write"},
        RefusedRun{"OutputIsAFolder", {"--text", "@"}, "is a folder"},
        RefusedRun{"SameOutputTwice", {"--text", "@/same", "--sound", "@/same"}, "same file"},
        RefusedRun{"SameOutputByAnotherName", {"--text", "@/same", "--sound", "@/./same"}, "same file"},
        RefusedRun{"UnknownPlaces", {"--places", "pohjola"},
                   "--places: tuntematon paikkajoukko 'pohjola': valitse kaikki, eurooppa"},
        RefusedRun{"PracticeWithRegions", {"--places", "harjoittele,aasia"}, "--places: harjoittele"},
        RefusedRun{"PracticeWithoutHistory", {"--places", "harjoittele"}, "needs --history DIR"},
        RefusedRun{"HistoryWithoutPractice", {"--places", "aasia", "--history", "@"}, "only with --places harjoittele"},
        RefusedRun{"HistoryAlone", {"--history", "@"}, "only with --places harjoittele"},
        RefusedRun{"RecordedPlacesTooFew",
                   {"--keys", "{RECORDING 1 nalle 1.0.0 12:00:00.00 places=aasia:26,27}\nv"},
                   "too few for a whole game"}),
    [](const ::testing::TestParamInfo<RefusedRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle::testing
