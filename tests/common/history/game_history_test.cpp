/*
 * Checks the history of recorded games from the choice of its folder to the reading back of a
 * file. Most tests work on real files in a temporary folder: they start a recording or write files
 * under chosen names, trim, and then list the folder again. The order of the games comes from the
 * numbers in their names, and both trimming and the choice of the next name depend on it. A
 * recording is held for as long as its file object lives, so the tests reset that object before
 * they expect the file to be complete or removable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/game_history.h"
#include "temp_folder.h"

namespace nalle {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// The first line a text needs to be read as a recording. It is 37 bytes long with its line end,
// which matters where a test sets a byte limit.
const std::string kHeader = "{RECORDING 1 nalle test 12:00:00.00}\n";

// Builds the moment from local time, so the digits expected in a file name are the same in every
// time zone.
std::time_t localMoment(int year, int month, int day, int hour, int minute, int second)
{
    std::tm moment{};
    // tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

// Drops the folders but keeps the order, so comparing the result checks the order as well.
std::vector<std::string> names(const std::vector<fs::path>& paths)
{
    std::vector<std::string> out;
    for (const auto& path : paths) out.push_back(path.filename().string());
    return out;
}

// Follows links, so a link gives its target's mode. The mask leaves only the nine read, write and
// execute bits; a set-group-ID bit inherited from a parent folder does not disturb the comparison.
fs::perms permissionsOf(const fs::path& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

TEST(HistoryFolder, FollowsTheXdgRules)
{
    // A null pointer stands for a variable that is not set and "" for one set to nothing; both
    // must give the same result. Without a usable state folder or home there is no history folder
    // at all.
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
        // The path is turned into a string inside an optional, so that having no folder can be
        // compared in the same way as having one.
        EXPECT_EQ(folder ? std::optional(folder->string()) : std::nullopt, c.folder);
    }
}

TEST(HistoryNames, NumberedAndOlderNamesReadBack)
{
    // The number is filled up with zeros to six digits, 42 becoming 000042, while 1234567 below
    // keeps all its seven digits. The time read back leaves out the seconds.
    const std::string name = historyName(42, localMoment(2026, 12, 30, 9, 5, 7));
    EXPECT_EQ(name, "nalle-000042-20261230-090507.rec");
    EXPECT_EQ(historyNameTime(name), "30.12.2026 09:05");
    EXPECT_EQ(historyName(1234567, localMoment(2026, 12, 30, 9, 5, 7)), "nalle-1234567-20261230-090507.rec");
    EXPECT_EQ(historyNameTime("nalle-20261230-090507-4242.rec"), "30.12.2026 09:05");  // the older form
    // Each name breaks the pattern in one place: no number at the end, a date of seven digits,
    // another beginning, something after the ending, a letter among the digits, the number zero, a
    // number at both ends, or an empty number.
    for (const char* other : {"nalle-20261230-090507.rec", "nalle-2026123-090507-1.rec", "play.rec",
                              "nalle-20261230-090507-42.rec~", "nalle-20261230-0905x7-42.rec",
                              "nalle-000000-20261230-090507.rec", "nalle-000001-20261230-090507-1.rec",
                              "nalle-x00001-20261230-090507.rec", "nalle--20261230-090507.rec"})
        EXPECT_EQ(historyNameTime(other), std::nullopt) << other;
}

TEST(KeptRecordings, OrderedByNumberNotByTheClock)
{
    TempFolder folder;
    // The older names first, by their time; then by number, whatever their time says.
    const std::vector<std::string> ordered = {"nalle-20250101-120000-9.rec", "nalle-20261230-101010-2.rec",
                                              "nalle-20261230-101010-10.rec", "nalle-000001-20270101-000000.rec",
                                              "nalle-000002-19800101-000000.rec", "nalle-1000000-19800101-000000.rec"};
    // Written in the reverse of the expected order, so the order in which the files were made
    // cannot give the right answer by chance. Among the older names, 2 has to come before 10,
    // which a comparison as text would turn round.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) writeFile(folder.file(*it), kHeader);
    EXPECT_EQ(names(keptRecordings(folder.path())), ordered);
}

TEST(TrimHistory, KeepsTheNewestThatFit)
{
    // Listed from oldest to newest, two names of the older form and then two numbered ones. The
    // year 2020 in the last name must not make it any older.
    const std::vector<std::string> kept = {"nalle-20250101-120000-1.rec", "nalle-20251231-235959-7.rec",
                                           "nalle-000001-20260101-000000.rec", "nalle-000002-20200101-101010.rec"};
    const struct {
        const char* what;
        // The number of files first, then their bytes together. With {4, 250} and files of 100
        // bytes the two newest make 200; a third would make 300, so it goes.
        HistoryLimits limits;
        // One size for each name in the list above, in the same order.
        std::vector<std::size_t> sizes;
        // Names the oldest file as the one being written. With a limit of 1 it stays in addition
        // to the newest file and does not take its place.
        bool keepOldest;
        std::vector<std::string> left;
    } cases[] = {
        {"within both", {4, 400}, {100, 100, 100, 100}, false, kept},
        {"too many", {2, 400}, {100, 100, 100, 100}, false, {kept[2], kept[3]}},
        {"too big", {4, 250}, {100, 100, 100, 100}, false, {kept[2], kept[3]}},
        {"none may stay", {0, 400}, {100, 100, 100, 100}, false, {}},
        {"the one being written stays", {1, 400}, {100, 100, 100, 100}, true, {kept[0], kept[3]}},
        // The newest is larger than the whole history may be: it goes, the others stay.
        {"one that cannot fit makes no room", {4, 400}, {100, 100, 100, 401}, false, {kept[0], kept[1], kept[2]}},
        {"an empty file is no game", {4, 400}, {100, 0, 100, 100}, false, {kept[0], kept[2], kept[3]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Written newest first: the order comes from the names, not from when files were made.
        for (std::size_t i = kept.size(); i-- > 0;) writeFile(folder.file(kept[i]), std::string(c.sizes[i], 'x'));
        // At 1000 bytes it would break every byte limit in the table if it were counted.
        writeFile(folder.file("notes.txt"), std::string(1000, 'x'));  // not the game's: never counted or removed
        trimHistory(folder.path(), c.limits, c.keepOldest ? std::optional(folder.path() / kept[0]) : std::nullopt);
        // Listed afresh from the disk, so this shows what the trim really left there.
        EXPECT_EQ(names(keptRecordings(folder.path())), c.left);
        EXPECT_TRUE(fs::exists(folder.file("notes.txt")));
    }
}

// Window A is in a round when 200 newer games appear and window B trims: A's file stays,
// and A's game is whole when it ends.
TEST(TrimHistory, LeavesAFileBeingWritten)
{
    TempFolder folder;
    // The folder is empty, so this game gets a lower number than the 100 to 299 written below and
    // is the oldest of them all.
    auto playing = startHistoryRecording(folder.path(), localMoment(2026, 12, 30, 9, 0, 0));
    ASSERT_TRUE(playing);
    playing->file->writeLine(kHeader);
    for (int i = 0; i < 200; ++i) writeFile((folder.path() / historyName(100 + i, 0)).string(), kHeader);
    trimHistory(folder.path(), HistoryLimits{});
    // With limits of zero no file may stay, so only its being open can save the one in play.
    trimHistory(folder.path(), {0, 0});
    ASSERT_TRUE(fs::exists(playing->path));
    // Written after both trims: the line has to arrive in the file that is still found under this
    // path.
    playing->file->writeLine("{@1.000}{ENTER}\n");
    // Closes the file, which completes its content and ends the hold on it.
    playing->file.reset();
    EXPECT_EQ(readFile(playing->path.string()), kHeader + "{@1.000}{ENTER}\n");
    // The other 200 files are gone, which shows that the trim did its work and passed over only
    // the open one.
    EXPECT_EQ(names(keptRecordings(folder.path())), std::vector<std::string>{playing->path.filename().string()});
    // Closed, it is held no more.
    trimHistory(folder.path(), {0, 0});
    // The same limits that spared the file while it was open remove it now.
    EXPECT_FALSE(fs::exists(playing->path));
}

// Two plays in one second (one process, a fixed clock) get two files; neither empties the
// other, nor a file that has the next name already, nor what a link there points to.
TEST(StartHistoryRecording, MakesEachFileNew)
{
    TempFolder folder;
    // Both plays use this one moment, so only the number can keep their names apart.
    const std::time_t second = localMoment(2026, 12, 30, 9, 0, 0);
    auto first = startHistoryRecording(folder.path(), second);
    ASSERT_TRUE(first);
    first->file->writeLine(kHeader + "first\n");
    // The name the next play would take is there already, as a link to another file.
    writeFile(folder.file("elsewhere"), "not the game's");
    // Number 1 is taken by the first play. Opening number 2 in the ordinary way would follow the
    // link and write into the other file, so the second play has to move on to 3.
    fs::create_symlink(folder.path() / "elsewhere", folder.path() / historyName(2, second));
    auto secondPlay = startHistoryRecording(folder.path(), second);
    ASSERT_TRUE(secondPlay);
    secondPlay->file->writeLine(kHeader + "second\n");
    // Both files are closed before they are read back, so that their content is complete.
    first->file.reset();
    secondPlay->file.reset();
    EXPECT_EQ(first->path.filename(), historyName(1, second));
    EXPECT_EQ(secondPlay->path.filename(), historyName(3, second));
    EXPECT_EQ(readFile(first->path.string()), kHeader + "first\n");
    EXPECT_EQ(readFile(secondPlay->path.string()), kHeader + "second\n");
    EXPECT_EQ(readFile(folder.file("elsewhere")), "not the game's");
    // Readable and writable by the owner alone, which is mode 0600.
    EXPECT_EQ(fs::status(first->path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A machine whose clock was set back: the new play is still the newest, and a trim to one
// game keeps it.
TEST(StartHistoryRecording, ANewPlayIsNewestWhateverTheClock)
{
    TempFolder folder;
    // The 77 in an older name does not count as a number in the new series: the next play gets 6,
    // following the 5 below, and not 78.
    writeFile(folder.file("nalle-20301231-235959-77.rec"), kHeader);
    writeFile(folder.file(historyName(5, localMoment(2031, 1, 1, 0, 0, 0))), kHeader);
    auto play = startHistoryRecording(folder.path(), localMoment(1990, 1, 1, 0, 0, 0));
    ASSERT_TRUE(play);
    play->file->writeLine(kHeader);
    play->file.reset();
    // The name still carries the date of 1990 as the clock gave it; the number alone makes it the
    // newest.
    EXPECT_EQ(play->path.filename(), historyName(6, localMoment(1990, 1, 1, 0, 0, 0)));
    EXPECT_EQ(keptRecordings(folder.path()).back(), play->path);
    // The three files hold 37 bytes each, 111 together, so the limit of 1000 bytes plays no part
    // and the limit of one file decides.
    trimHistory(folder.path(), {1, 1000});
    EXPECT_EQ(keptRecordings(folder.path()), std::vector<fs::path>{play->path});
}

TEST(StartHistoryRecording, MakesPrivateOnlyTheFoldersItMakes)
{
    TempFolder folder;
    fs::create_directory(folder.path() / "shared");
    // Set explicitly, because the umask can take bits away from the mode of a new folder.
    fs::permissions(folder.path() / "shared", fs::perms(0755));
    // Two levels are missing here, state and nalle, and both have to be made private.
    const fs::path made = folder.path() / "shared" / "state" / "nalle";
    // The recording returned is destroyed at the end of the statement, so its file does not stay
    // open for the steps that follow.
    ASSERT_TRUE(startHistoryRecording(made, 0));
    EXPECT_EQ(permissionsOf(made), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(made.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(folder.path() / "shared"), fs::perms(0755));

    // A folder that is there, and one reached through a link, keep their modes.
    fs::permissions(made, fs::perms(0750));
    // The mode 0750 differs from the 0700 a new folder gets, so setting the mode again on a folder
    // already there would show.
    ASSERT_TRUE(startHistoryRecording(made, 0));
    EXPECT_EQ(permissionsOf(made), fs::perms(0750));
    fs::create_directory(folder.path() / "target");
    fs::permissions(folder.path() / "target", fs::perms(0775));
    fs::create_directory_symlink(folder.path() / "target", folder.path() / "link");
    ASSERT_TRUE(startHistoryRecording(folder.path() / "link", 0));
    EXPECT_EQ(permissionsOf(folder.path() / "target"), fs::perms(0775));
}

TEST(StartHistoryRecording, SaysWhyNotInOneLineWithThePathEscaped)
{
    TempFolder folder;
    // A file where the folder should be, its name with an escape sequence in it.
    const std::string blocked = folder.file("blocked\x1b[2J");
    writeFile(blocked, "");
    ::testing::internal::CaptureStderr();
    // No folder can be made below a plain file, whatever rights the test runs with, so the start
    // has to fail.
    EXPECT_FALSE(startHistoryRecording(fs::path(blocked) / "nalle", 0));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not kept"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    // The escape character must appear as the four visible characters \x1b, with the rest of the
    // name unchanged.
    EXPECT_NE(said.find("blocked\\x1b[2J"), std::string::npos) << said;
}

// A last line without its end counts as cut, and the steps before it are kept with no damage
// reported. A bad line that is complete counts as damage, and nothing from it onwards is played.
TEST(ReadKeptRecording, PlaysUpToTheDamage)
{
    // Three complete lines, each a time and one key, which make three steps.
    const std::string won = "{@1.000}{ENTER}\n{@2.000}{ENTER}\n{@3.000}v\n";
    const struct {
        const char* what;
        std::string text;
        // Whether there is a script at all. A complete header is enough for one, even with no
        // steps after it; a header that is itself cut gives none, and no error either.
        bool game;
        std::size_t steps;
        bool cut;
        // In the last case the bad clock line comes after one good step, so one step is left and
        // the valid line behind it is dropped.
        bool damaged;
    } cases[] = {
        {"whole", kHeader + won, true, 3, false, false},
        {"empty", "", false, 0, false, false},
        {"the first line cut", kHeader.substr(0, 20), false, 0, false, false},
        {"the header alone", kHeader, true, 0, false, false},
        {"the last line cut in its time", kHeader + won + "{@4.0", true, 3, true, false},
        {"the last line cut after its time", kHeader + won + "{@4.000}", true, 3, true, false},
        {"the last line cut in a key", kHeader + won + "{@4.000}{ENT", true, 3, true, false},
        {"the last line cut in a character", kHeader + won + "{@4.000}\xc3", true, 3, true, false},
        {"damaged before the end", kHeader + "{@1.000}{ENTER}\n{CLOCK 99:99}\n{@3.000}v\n", true, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptRecording kept = readKeptRecording(c.text);
        EXPECT_EQ(kept.script.has_value(), c.game);
        EXPECT_EQ(kept.lastLineCut, c.cut);
        EXPECT_EQ(kept.damage.has_value(), c.damaged);
        // A text that is no game has no script whose steps could be counted.
        if (kept.script) {
            EXPECT_EQ(kept.script->stepList().size(), c.steps);
        }
    }
    // Complete lines that do not begin with a header, or a header with 2 where the good one has 1,
    // are refused with an exception and not reported as damage.
    EXPECT_THROW(readKeptRecording("{ENTER}{ENTER}v\n"), KeyScriptError);
    EXPECT_THROW(readKeptRecording("{RECORDING 2 nalle test 12:00:00.00}\n"), KeyScriptError);
}

}  // namespace
}  // namespace nalle
