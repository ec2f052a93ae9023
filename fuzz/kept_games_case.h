#pragma once

#include <cstdint>
#include <span>

namespace nalle::fuzzing {

// One input for the reader of the window's kept games: the bytes are a kept file. It is
// refused in one line, or read up to its damage or its cut last line (no further), and its
// games played again as --tulokset plays them, each game told by the game itself to the
// summary, end within 100,000 waits; their summaries and tally are sane (summary_checks.h).
void keptGamesCase(std::span<const std::uint8_t> input);

}  // namespace nalle::fuzzing
