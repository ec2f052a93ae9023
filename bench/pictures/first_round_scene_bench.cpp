#include <benchmark/benchmark.h>

#include <string>

#include "draw_commands.h"
#include "figures.h"
#include "screen.h"
#include "world_map.h"

namespace nalle {
namespace {

// The scene the first round builds: the map, the bear, the tree and the sun.
void BM_FirstRoundScene(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        screen.clearScreen();
        drawMap(screen);
        drawBear(screen);
        drawTree(screen);
        drawSun(screen);
        benchmark::DoNotOptimize(screen.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FirstRoundScene)->Unit(benchmark::kMicrosecond);

// The map alone: 32 coastline strings and ten fills.
void BM_WorldMap(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        screen.clearScreen();
        drawMap(screen);
        benchmark::DoNotOptimize(screen.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WorldMap)->Unit(benchmark::kMicrosecond);

// A thousand strokes of 9999 pixels that sweep the pen far beyond the screen edges.
void BM_LongStrokes(benchmark::State& state)
{
    std::string strokes;
    for (int i = 0; i < 250; ++i) strokes += "r9999d9999l9999u9999";
    Screen screen;
    for (auto _ : state) {
        screen.clearScreen();
        screen.setPen({-5000, -5000});
        drawCommands(screen, strokes);
        benchmark::DoNotOptimize(screen.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LongStrokes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nalle
