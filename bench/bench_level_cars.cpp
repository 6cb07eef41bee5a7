// Cost of one whole frame of the real level against its number of cars, headless
// (simulation and render submission to the counting device): the game booted from its boot
// scene, started by a tap, every line at its port filled. The argument multiplies the cars
// each line holds (1x, 4x, 16x), so the per-frame cost can be read against the number of cars.
#include <benchmark/benchmark.h>

#include "LiveLevel.h"

namespace {

// The level with every line filled to `scale` times its own length.
class Level : public bench::LiveLevel {
 public:
  explicit Level(int scale) {
    Start(bench::kCarsPerLine * scale);
    CountLines();
  }
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.world.Step(1.0 / 60.0);
  state.counters["cars"] = level.cars;
  state.counters["lines"] = level.lines;
}

BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
