// Whole games on the headless host with its virtual clock: how many a second.
#include <benchmark/benchmark.h>

#include "game_session.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

// Plays one game from program start to its end prompt; true when it ended as wanted.
bool playOneGame(bool win)
{
    GameSession s;
    bool ended = false;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round:
            g.type(win ? g.lettersOf(g.answerFor(g.question())) : "1234567");
            break;
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        case ScreenKind::Won: ended = win; break;
        case ScreenKind::Lost: ended = !win; break;
        default: break;
        }
    });
    return ended;
}

void wonGame(benchmark::State& state)
{
    for (auto _ : state)
        if (!playOneGame(true)) state.SkipWithError("the game was not won");
    state.SetItemsProcessed(state.iterations());
}

void lostGame(benchmark::State& state)
{
    for (auto _ : state)
        if (!playOneGame(false)) state.SkipWithError("the game was not lost");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(wonGame)->Unit(benchmark::kMillisecond);
BENCHMARK(lostGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nalle::testing

BENCHMARK_MAIN();
