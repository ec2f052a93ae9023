#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

// What --tulokset learnt from one kept recording by playing it again, with what told the
// file apart then: its size and its last change.
struct CachedRecording {
    std::string name;  // the recording's file name in the history folder
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // the file's time of last change, in the file system's ticks
    std::vector<GameSummary> games;

    bool operator==(const CachedRecording&) const = default;
};

// The cache of those, kept beside the recordings so that a recording is played again only
// once: "results-cache.jsonl" in the history folder. Its first line names the format, each
// recording is a line "#FILE SIZE MODIFIED NAME" followed by its games as summary lines.
inline constexpr std::string_view kSummaryCacheName = "results-cache.jsonl";

std::string summaryCacheText(const std::vector<CachedRecording>& recordings);
// Nothing at all for a text that is not a whole cache of this format: the recordings are
// then played again, and the cache written anew.
std::vector<CachedRecording> readSummaryCache(std::string_view text);

// The size and time of last change of a file, as the cache compares them; false when the
// file cannot be measured.
bool measureRecording(const std::filesystem::path& path, CachedRecording& into);

}  // namespace nalle
