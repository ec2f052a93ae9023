/*
 * Encodes a play's number and local start time in a file name and reads them back, so the folder
 * itself is the only index and no state is kept between calls. keptNames lists the folder afresh,
 * passes over names that do not parse and sorts the rest oldest first. Listing takes that order
 * forwards, trimming takes it backwards, and a new recording gets the last entry's number plus
 * one. readKeptRecording opens no file: it cuts the text it is given back to whole lines, then
 * parses it.
 */
#include "history/game_history.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "history/kept_file.h"
#include "text/shown_value.h"
#include "text/two_languages.h"

namespace nalle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "nalle-";
constexpr std::string_view kSuffix = ".rec";
// Numbers are written with at least this many digits, so that a listing sorts as the
// history does for a long while; more digits are read as well.
constexpr int kSequenceDigits = 6;
// Names a window tries, one number after another, before it gives up keeping its play.
constexpr int kMostTries = 1000;

bool digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a history name says: its number (0 for the older form), the start's
// YYYYMMDD-HHMMSS, and for the older form the process number that broke ties.
struct HistoryNameParts {
    // 0 stands for the older form; historyNameParts refuses a numbered name that carries it, so
    // the two forms never mix when sorted.
    std::uint64_t sequence = 0;
    std::string_view stamp;  // YYYYMMDD-HHMMSS
    std::uint64_t processId = 0;
};

std::optional<std::uint64_t> numberOf(std::string_view text)
{
    std::uint64_t value = 0;
    // Eighteen digits always fit in 64 bits, so from_chars cannot overflow and its result needs no
    // check.
    if (!digits(text) || text.size() > 18) return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isStamp(std::string_view stamp)
{
    return stamp.size() == 15 && digits(stamp.substr(0, 8)) && stamp[8] == '-' && digits(stamp.substr(9, 6));
}

// nalle-NNNNNN-YYYYMMDD-HHMMSS.rec, or the older nalle-YYYYMMDD-HHMMSS-PID.rec.
std::optional<HistoryNameParts> historyNameParts(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    std::string_view middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    HistoryNameParts parts;
    // In nalle-20261230-114000-4321.rec the first dash is at 8 and the next at 15, which gives
    // process number 4321. A numbered name with eight digits also has its first dash at 8, but
    // position 15 then falls inside its date, as in 12345678-20261230-114000, so it goes on to the
    // numbered form.
    if (dash == 8 && middle.size() > 16 && isStamp(middle.substr(0, 15)) && middle[15] == '-') {
        auto processId = numberOf(middle.substr(16));
        if (!processId) return std::nullopt;
        parts.stamp = middle.substr(0, 15);
        parts.processId = *processId;
        return parts;
    }
    auto sequence = numberOf(middle.substr(0, dash));
    if (!sequence || *sequence == 0 || !isStamp(middle.substr(dash + 1))) return std::nullopt;
    parts.sequence = *sequence;
    parts.stamp = middle.substr(dash + 1);
    return parts;
}

struct KeptName {
    fs::path path;
    HistoryNameParts parts;
    std::string name;  // owns what parts looks at
};

bool olderFirst(const KeptName& a, const KeptName& b)
{
    // The stamp has a fixed width, so comparing it as text compares the times. The name settles
    // what is left: 7 and 000007 are the same number and could otherwise tie.
    if (a.parts.sequence != b.parts.sequence) return a.parts.sequence < b.parts.sequence;
    if (a.parts.stamp != b.parts.stamp) return a.parts.stamp < b.parts.stamp;
    if (a.parts.processId != b.parts.processId) return a.parts.processId < b.parts.processId;
    return a.name < b.name;
}

std::vector<KeptName> keptNames(const fs::path& folder)
{
    std::vector<KeptName> kept;
    std::error_code error;
    // An error, at opening or on the way, ends the loop, and what was found until then is
    // returned; a missing folder gives an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        std::string name = it->path().filename().string();
        if (!historyNameParts(name) || !it->is_regular_file(typeError)) continue;
        kept.push_back({it->path(), {}, std::move(name)});
    }
    // The parts look into each entry's own name, which stays put from here on.
    for (KeptName& entry : kept) entry.parts = *historyNameParts(entry.name);
    std::sort(kept.begin(), kept.end(), olderFirst);
    return kept;
}

std::string stampOf(std::time_t started)
{
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

void sayNotKept(const TwoLanguages& why)
{
    std::fprintf(stderr, "nalle: %s\n", (TwoLanguages{"pelejä ei pidetä tallessa: ", "games not kept: "} + why).line().c_str());
}

}  // namespace

std::optional<fs::path> historyFolder(const char* xdgStateHome, const char* home)
{
    // An empty or relative value fails the test for a leading slash and falls through to the next
    // choice.
    if (xdgStateHome && *xdgStateHome == '/') return fs::path(xdgStateHome) / "nalle";
    if (home && *home == '/') return fs::path(home) / ".local" / "state" / "nalle";
    return std::nullopt;
}

std::string historyName(std::uint64_t sequence, std::time_t started)
{
    std::string number = std::to_string(sequence);
    // 42 becomes 000042, while 1234567 keeps its seven digits.
    if (number.size() < kSequenceDigits) number.insert(0, kSequenceDigits - number.size(), '0');
    return std::string(kPrefix) + number + "-" + stampOf(started) + std::string(kSuffix);
}

std::optional<std::string> historyNameTime(const std::string& name)
{
    auto parts = historyNameParts(name);
    if (!parts) return std::nullopt;
    std::string_view n = parts->stamp;
    std::string day(n.substr(6, 2)), month(n.substr(4, 2)), year(n.substr(0, 4));
    return day + "." + month + "." + year + " " + std::string(n.substr(9, 2)) + ":" + std::string(n.substr(11, 2));
}

std::optional<std::time_t> historyNameStart(const std::string& name)
{
    auto parts = historyNameParts(name);
    if (!parts) return std::nullopt;
    const std::string stamp(parts->stamp);  // YYYYMMDD-HHMMSS
    auto number = [&](std::size_t at, std::size_t length) { return std::stoi(stamp.substr(at, length)); };
    std::tm local{};
    local.tm_year = number(0, 4) - 1900;
    local.tm_mon = number(4, 2) - 1;
    local.tm_mday = number(6, 2);
    local.tm_hour = number(9, 2);
    local.tm_min = number(11, 2);
    local.tm_sec = number(13, 2);
    // Lets mktime work out whether summer time was in force; 0 would read a summer stamp as
    // standard time.
    local.tm_isdst = -1;
    std::time_t start = std::mktime(&local);
    if (start == static_cast<std::time_t>(-1)) return std::nullopt;
    return start;
}

std::vector<fs::path> keptRecordings(const fs::path& folder)
{
    std::vector<fs::path> paths;
    for (KeptName& entry : keptNames(folder)) paths.push_back(std::move(entry.path));
    return paths;
}

void trimHistory(const fs::path& folder, const HistoryLimits& limits, const std::optional<fs::path>& keep)
{
    std::vector<KeptName> kept = keptNames(folder);
    std::size_t count = 0;
    std::uintmax_t total = 0;
    // Newest first: each is kept while it fits beside the newer ones kept.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        std::error_code error;
        std::uintmax_t size = fs::file_size(it->path, error);
        if (error) continue;
        // With a limit of 8 MiB and sizes of 3, 6 and 4 MiB, newest first, 3 stays, 6 would make 9
        // and does not fit, and 4 still fits at 7: an older file can outlast a newer, larger one.
        bool fits = size > 0 && size <= limits.bytes && count < limits.recordings && total + size <= limits.bytes;
        // Removal is tried only for a file that neither fits nor is `keep`. One that stays in
        // spite of the limits is counted below, and so leaves less room for older ones.
        if (!fits && !(keep && it->path == *keep) && removeUnlessHeld(it->path)) continue;
        ++count;
        total += size;
    }
}

std::optional<HistoryRecording> startHistoryRecording(const fs::path& folder, std::time_t started)
{
    std::error_code error;
    if (!makeFoldersPrivately(folder, error)) {
        sayNotKept(TwoLanguages{"kansiota ", "cannot make "} + shownValue(folder.string()) +
                   TwoLanguages{" ei voi tehdä: ", ": "} + systemError(error));
        return std::nullopt;
    }
    std::vector<KeptName> kept = keptNames(folder);
    // The list is sorted, so its last entry has the highest number; with only older names that
    // number is 0 and the new one is 1.
    std::uint64_t sequence = kept.empty() ? 1 : kept.back().parts.sequence + 1;
    for (int tries = 0; tries < kMostTries; ++tries, ++sequence) {
        fs::path path = folder / historyName(sequence, started);
        int descriptor = createHeldFile(path);
        if (descriptor >= 0) return HistoryRecording{path, std::make_unique<RecordingFile>(descriptor, path.string())};
        // Another window took the number first: the next one.
        if (errno != EEXIST) {
            sayNotKept(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(path.string()) + ": " +
                       systemError(errno));
            return std::nullopt;
        }
    }
    sayNotKept(TwoLanguages{"ei vapaata nimeä kansiossa ", "no free name in "} + shownValue(folder.string()));
    return std::nullopt;
}

KeptRecording readKeptRecording(std::string text)
{
    KeptRecording kept;
    // Only whole lines: whatever follows the last line break was cut off on its way.
    std::size_t whole = text.rfind('\n');
    whole = whole == std::string::npos ? 0 : whole + 1;
    // With a last line break at 3 in a text of 6 bytes, whole is 4: the cut is noted and the last
    // 2 bytes are dropped.
    kept.lastLineCut = whole < text.size();
    text.resize(whole);
    if (text.empty()) {
        kept.lastLineCut = false;  // nothing of a game was lost with it
        return kept;
    }
    KeyScript script = readKeyScript(std::move(text));
    if (!script.recording) throw KeyScriptError({"ei tallenne", "not a recording"});
    // Copied first, because the next line moves the script away.
    kept.damage = script.damage;
    kept.script = std::move(script);
    return kept;
}

}  // namespace nalle
