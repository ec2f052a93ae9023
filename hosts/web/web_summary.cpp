#include "web_summary.h"

#include <ctime>

#include "results_bridge.h"
#include "summary/summary_lines.h"

namespace nalle {

namespace {

std::int64_t monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

WebSummary::WebSummary(Host& host, const Screen& screen)
    : observer_(host, screen, monotonicMilliseconds,
                [](const GameSummary& game) { nalle_page_game_summary(summaryLines(game).c_str()); })
{
    observer_.setOnGameStart([] { nalle_page_game_started(); });
}

}  // namespace nalle
