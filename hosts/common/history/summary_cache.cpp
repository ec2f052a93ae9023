/*
 * Turns the summaries of recordings into one text and back, so summaryCacheText and
 * readSummaryCache must agree on the layout byte for byte. Reading takes two passes: the first
 * splits the text into file lines and views of the summary lines below them, the second parses
 * those views. measureRecording fills in the size, time and name that a file line holds and leaves
 * the games alone.
 */
#include "history/summary_cache.h"

#include <charconv>
#include <system_error>

#include "summary/summary_lines.h"
#include "summary/summary_reader.h"

namespace nalle {

namespace {

constexpr std::string_view kFirstLine = "{\"kind\":\"results-cache\",\"format\":1}";
constexpr std::string_view kFileMark = "#FILE ";

template <typename T>
bool numberFrom(std::string_view& text, T& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must end at a space, which is taken with it: "120 55 a" gives 120 and leaves "55
    // a". On failure the text stays as it was.
    if (error != std::errc{} || end == text.data() + text.size() || *end != ' ') return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

}  // namespace

std::string summaryCacheText(const std::vector<CachedRecording>& recordings)
{
    std::string text = std::string(kFirstLine) + "\n";
    for (const CachedRecording& recording : recordings) {
        text += std::string(kFileMark) + std::to_string(recording.size) + " " + std::to_string(recording.modified) +
                " " + recording.name + "\n";
        for (const GameSummary& game : recording.games) text += summaryLines(game);
    }
    return text;
}

std::vector<CachedRecording> readSummaryCache(std::string_view text)
{
    if (!text.starts_with(kFirstLine) || text.substr(kFirstLine.size(), 1) != "\n") return {};
    text.remove_prefix(kFirstLine.size() + 1);
    std::vector<CachedRecording> recordings;
    std::vector<std::string_view> chunks;  // each recording's summary lines
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};  // a cut last line: not a whole cache
        std::string_view line = text.substr(0, end + 1);
        text.remove_prefix(end + 1);
        if (line.starts_with(kFileMark)) {
            std::string_view rest = line.substr(kFileMark.size());
            rest.remove_suffix(1);
            CachedRecording recording;
            // One name that is empty or holds a space or slash voids the whole cache, not just its
            // own entry.
            if (!numberFrom(rest, recording.size) || !numberFrom(rest, recording.modified) || rest.empty() ||
                rest.find_first_of(" /\\") != std::string_view::npos)
                return {};
            recording.name = rest;
            recordings.push_back(std::move(recording));
            // An empty view, but placed at the end of this line: its data pointer marks where the
            // recording's summary lines will start.
            chunks.push_back(line.substr(line.size()));
        } else if (chunks.empty()) {
            return {};
        } else {
            // The lines of one recording lie one after another in the text.
            std::string_view& chunk = chunks.back();
            // Keeps the old start and moves the end to this line's end, copying nothing.
            chunk = std::string_view(chunk.data(), static_cast<std::size_t>(line.data() + line.size() - chunk.data()));
        }
    }
    try {
        // Both vectors grow together, so chunk i belongs to recording i.
        for (std::size_t i = 0; i < recordings.size(); ++i) recordings[i].games = readSummaryLines(chunks[i]);
    } catch (const SummaryReadError&) {
        return {};
    }
    return recordings;
}

bool measureRecording(const std::filesystem::path& path, CachedRecording& into)
{
    std::error_code error;
    into.size = std::filesystem::file_size(path, error);
    if (error) return false;
    auto modified = std::filesystem::last_write_time(path, error);
    if (error) return false;
    into.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
    into.name = path.filename().string();
    return true;
}

}  // namespace nalle
