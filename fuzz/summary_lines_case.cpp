/*
 * Reads raw bytes as summary lines and accepts two outcomes: a one-line refusal, or games that
 * pass the shared checks.
 */
#include "summary_lines_case.h"

#include <string_view>
#include <vector>

#include "case_failure.h"
#include "summary/summary_reader.h"
#include "summary_checks.h"

namespace nalle::fuzzing {

void summaryLinesCase(std::span<const std::uint8_t> input)
{
    const std::string_view lines(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<GameSummary> games;
    try {
        games = readSummaryLines(lines);
    } catch (const SummaryReadError& error) {
        // Refused input ends the case here, as there are no games to check.
        requireOneLine(error.what(), "a refusal of more than one line");
        return;
    }
    requireSaneSummaries(games);
}

}  // namespace nalle::fuzzing
