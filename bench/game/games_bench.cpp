// Whole games replayed from a key script on the headless host with its virtual clock.
#include <benchmark/benchmark.h>

#include "game.h"
#include "headless_host.h"
#include "host.h"
#include "one_game_script.h"

namespace nalle::testing {
namespace {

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
