// Whole games replayed from a key script on the headless host with its virtual clock.
#include <benchmark/benchmark.h>

#include "game.h"
#include "game_session.h"
#include "host.h"
#include "screen_kind.h"

namespace nalle::testing {
namespace {

// Plays one game to its end prompt by reading the screen, and returns the keys it took.
std::vector<KeyText> scriptOfOneGame(bool win)
{
    GameSession s;
    s.play([&](GameSession& g) {
        switch (screenKind(g)) {
        case ScreenKind::Title: g.type("\r\r"); break;
        case ScreenKind::ModePrompt: g.type("v"); break;
        case ScreenKind::Round: g.type(win ? g.lettersOf(g.answerFor(g.question())) : "1234567"); break;
        case ScreenKind::ContinuePrompt: g.type("1"); break;
        default: break;
        }
    });
    return s.typedKeys();
}

void replay(benchmark::State& state, bool win)
{
    const std::vector<KeyText> script = scriptOfOneGame(win);
    for (auto _ : state) {
        Screen screen;
        KeyQueue keys;
        HeadlessHost host(keys);
        host.addKeys(script);
        Platform platform(screen, keys, host);
        Game game(platform);
        try {
            game.run();
        } catch (const ProgramStop&) {
        }
        benchmark::DoNotOptimize(screen.pixels().data());
    }
    state.SetItemsProcessed(state.iterations());
}

void wonGame(benchmark::State& state) { replay(state, true); }
void lostGame(benchmark::State& state) { replay(state, false); }

BENCHMARK(wonGame)->Unit(benchmark::kMillisecond);
BENCHMARK(lostGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nalle::testing

BENCHMARK_MAIN();
