#include "history/game_history.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace nalle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "nalle-";
constexpr std::string_view kSuffix = ".rec";

bool digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// nalle-YYYYMMDD-HHMMSS-PID.rec
bool isHistoryName(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    std::string_view middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    return middle.size() > 16 && digits(middle.substr(0, 8)) && middle[8] == '-' && digits(middle.substr(9, 6)) &&
           middle[15] == '-' && digits(middle.substr(16));
}

}  // namespace

std::optional<fs::path> historyFolder(const char* xdgStateHome, const char* home)
{
    if (xdgStateHome && *xdgStateHome == '/') return fs::path(xdgStateHome) / "nalle";
    if (home && *home == '/') return fs::path(home) / ".local" / "state" / "nalle";
    return std::nullopt;
}

std::string historyName(std::time_t started, long processId)
{
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(kPrefix) + stamp + "-" + std::to_string(processId) + std::string(kSuffix);
}

std::optional<std::string> historyNameTime(const std::string& name)
{
    if (!isHistoryName(name)) return std::nullopt;
    std::string_view n = name;
    n.remove_prefix(kPrefix.size());
    std::string day(n.substr(6, 2)), month(n.substr(4, 2)), year(n.substr(0, 4));
    return day + "." + month + "." + year + " " + std::string(n.substr(9, 2)) + ":" + std::string(n.substr(11, 2));
}

std::vector<fs::path> keptRecordings(const fs::path& folder)
{
    std::vector<fs::path> kept;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (isHistoryName(it->path().filename().string()) && it->is_regular_file(typeError)) kept.push_back(it->path());
    }
    // The same second sorts by process number as text; which of two comes first matters little.
    std::sort(kept.begin(), kept.end());
    return kept;
}

void trimHistory(const fs::path& folder, const HistoryLimits& limits, const std::optional<fs::path>& keep)
{
    std::vector<fs::path> kept = keptRecordings(folder);
    std::vector<std::uintmax_t> sizes;
    std::uintmax_t total = 0;
    for (const fs::path& path : kept) {
        std::error_code error;
        std::uintmax_t size = fs::file_size(path, error);
        sizes.push_back(error ? 0 : size);
        total += sizes.back();
    }
    std::size_t count = kept.size();
    for (std::size_t i = 0; i < kept.size() && (count > limits.recordings || total > limits.bytes); ++i) {
        if (keep && kept[i] == *keep) continue;
        std::error_code error;
        if (!fs::remove(kept[i], error) || error) continue;
        --count;
        total -= sizes[i];
    }
}

std::optional<HistoryRecording> startHistoryRecording(const fs::path& folder, std::time_t started, long processId)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) {
        std::fprintf(stderr, "nalle: pelejä ei pidetä tallessa (games not kept): cannot make %s: %s\n",
                     folder.string().c_str(), error.message().c_str());
        return std::nullopt;
    }
    fs::path path = folder / historyName(started, processId);
    try {
        return HistoryRecording{path, std::make_unique<RecordingFile>(path.string())};
    } catch (const RecordingFileError& failure) {
        std::fprintf(stderr, "nalle: pelejä ei pidetä tallessa (games not kept): %s\n", failure.what());
        return std::nullopt;
    }
}

}  // namespace nalle
