#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "summary/game_summary.h"

namespace nalle {

class SummaryReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The games of summary lines as summaryLines writes them (and the page keeps them): each
// game's round lines, then its game line. Fields it does not know are passed over, so
// newer lines still read; a line that is no JSON object of the kinds "round" and "game", a
// field of the wrong type, or rounds with no game line after them throw SummaryReadError.
// Other kinds of line (a "file" line, say) are for the caller and are passed over.
std::vector<GameSummary> readSummaryLines(std::string_view lines);

}  // namespace nalle
