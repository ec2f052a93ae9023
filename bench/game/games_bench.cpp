// Whole games replayed from a key script on the headless host with its virtual clock.
#include <benchmark/benchmark.h>

#include "one_game_script.h"
#include "screen.h"

namespace nalle::testing {
namespace {

void replay(benchmark::State& state, bool win)
{
    const std::vector<KeyText> script = scriptOfOneGame(win);
    for (auto _ : state) {
        Screen screen;
        playScript(screen, script);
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
