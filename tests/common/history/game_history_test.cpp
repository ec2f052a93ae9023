#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/game_history.h"
#include "temp_folder.h"

namespace nalle {
namespace {

using testing::TempFolder;
using testing::writeFile;

TEST(HistoryFolder, FollowsTheXdgRules)
{
    const struct {
        const char* stateHome;
        const char* home;
        std::optional<std::string> folder;
    } cases[] = {
        {"/s", "/h", "/s/nalle"},
        {nullptr, "/h", "/h/.local/state/nalle"},
        {"", "/h", "/h/.local/state/nalle"},
        {"relative/state", "/h", "/h/.local/state/nalle"},  // not absolute: ignored
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto folder = historyFolder(c.stateHome, c.home);
        EXPECT_EQ(folder ? std::optional(folder->string()) : std::nullopt, c.folder);
    }
}

TEST(HistoryNames, SortByTimeAndReadBack)
{
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 30;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 7;
    moment.tm_isdst = -1;
    const std::string name = historyName(std::mktime(&moment), 4242);
    EXPECT_EQ(name, "nalle-20261230-090507-4242.rec");
    EXPECT_EQ(historyNameTime(name), "30.12.2026 09:05");
    for (const char* other : {"nalle-20261230-090507.rec", "nalle-2026123-090507-1.rec", "play.rec",
                              "nalle-20261230-090507-42.rec~", "nalle-20261230-0905x7-42.rec"})
        EXPECT_EQ(historyNameTime(other), std::nullopt) << other;
}

std::vector<std::string> names(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::string> out;
    for (const auto& path : paths) out.push_back(path.filename().string());
    return out;
}

TEST(TrimHistory, RemovesTheOldestToTheLimits)
{
    const std::vector<std::string> kept = {"nalle-20250101-120000-1.rec", "nalle-20251231-235959-7.rec",
                                           "nalle-20260101-000000-3.rec", "nalle-20261230-101010-2.rec"};
    const struct {
        const char* what;
        HistoryLimits limits;
        bool keepOldest;
        std::vector<std::string> left;
    } cases[] = {
        {"within both", {4, 400}, false, kept},
        {"too many", {2, 400}, false, {kept[2], kept[3]}},
        {"too big", {4, 250}, false, {kept[2], kept[3]}},  // 100 bytes each
        {"none may stay", {0, 400}, false, {}},
        {"the one being written stays", {1, 400}, true, {kept[0]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Written newest first: the order comes from the names, not from when files were made.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) writeFile(folder.file(*it), std::string(100, 'x'));
        writeFile(folder.file("notes.txt"), std::string(1000, 'x'));  // not the game's: never counted or removed
        trimHistory(folder.path(), c.limits, c.keepOldest ? std::optional(folder.path() / kept[0]) : std::nullopt);
        EXPECT_EQ(names(keptRecordings(folder.path())), c.left);
        EXPECT_TRUE(std::filesystem::exists(folder.file("notes.txt")));
    }
}

TEST(StartHistoryRecording, MakesThePrivateFolderOrSaysWhyNot)
{
    TempFolder folder;
    const auto made = startHistoryRecording(folder.path() / "state" / "nalle", 0, 12);
    ASSERT_TRUE(made);
    made->file->writeLine("{RECORDING 1 nalle test 00:00:00.00}\n");
    EXPECT_EQ(testing::readFile(made->path.string()), "{RECORDING 1 nalle test 00:00:00.00}\n");
    auto perms = std::filesystem::status(folder.path() / "state" / "nalle").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    // A file where the folder should be: no recording, one line, and the game goes on.
    writeFile(folder.file("blocked"), "");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(startHistoryRecording(folder.path() / "blocked" / "nalle", 0, 12));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not kept"), std::string::npos) << said;
}

}  // namespace
}  // namespace nalle
