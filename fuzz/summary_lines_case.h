#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for the reader of summary lines (the runner's --summary, --tulokset's cache,
// the page's kept games): the bytes are the lines. They are refused with SummaryReadError
// in one line, or read as games whose summaries and tally are sane (summary_checks.h).
void summaryLinesCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
