// Replays the fuzz corpus through the same cases the fuzzers run, so that every test run
// checks the game's own strings, the seeds and whatever inputs once broke something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "case_failure.h"
#include "draw_commands_case.h"
#include "game_keys_case.h"
#include "kept_games_case.h"
#include "key_script_case.h"
#include "recording_replay_case.h"
#include "screen_operations_case.h"
#include "summary_lines_case.h"

namespace nalle::fuzzing {
namespace {

// The name does double duty: it is the folder under NALLE_CORPUS_DIR and the last part of the
// test's name.
struct FuzzTarget {
    const char* name;
    void (*runCase)(std::span<const std::uint8_t>);
};

// GoogleTest finds this by argument type; without it a parameter would be printed as raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

// A target added here also needs a folder of its name with at least one file, and a name of
// letters, digits and underscores.
const FuzzTarget kTargets[] = {
    {"draw_commands", drawCommandsCase},
    {"key_script", keyScriptCase},
    {"game_keys", gameKeysCase},
    {"screen_operations", screenOperationsCase},
    {"recording_replay", recordingReplayCase},
    {"kept_games", keptGamesCase},
    {"summary_lines", summaryLinesCase},
};

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path)
{
    // Binary mode keeps every byte as stored, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> corpusFiles(const char* target)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(NALLE_CORPUS_DIR) / target;
    // Only files directly in the folder count; a folder that does not exist throws here.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of runs and failures the same.
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplay : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(CorpusReplay, EveryFileRunsCleanly)
{
    const std::vector<std::filesystem::path> files = corpusFiles(GetParam().name);
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(files.empty()) << "no corpus for " << GetParam().name;
    for (const auto& file : files) {
        const std::vector<std::uint8_t> bytes = fileBytes(file);
        try {
            GetParam().runCase(bytes);
        } catch (const CaseFailure& failure) {
            // ADD_FAILURE does not end the test, so the remaining files still run and one pass
            // names each file that threw.
            ADD_FAILURE() << file.filename().string() << ": " << failure.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.filename().string() << ": escaped the case: " << error.what();
        }
    }
}

// Makes one test for each target, such as Fuzz/CorpusReplay.EveryFileRunsCleanly/key_script, so a
// single target can be filtered by name.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle::fuzzing
