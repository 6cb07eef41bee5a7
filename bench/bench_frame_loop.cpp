// Cost of one frame of the engine's frame loop with many components, and a count of the
// heap allocations a steady-state frame makes (it should make none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"

namespace {

// A component with a small per-frame call.
class Spinner : public engine::Component {
 public:
  void Update() override { angle += 1.5f; }
  float angle = 0;
};

// A component without any per-frame call: it must cost nothing per frame.
class Inert : public engine::Component {
 public:
  float value = 0;
};

template <class T>
void FrameWith(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.CreateObject("Object")->AddComponent<T>();
  world.StepFrames(3);  // past the first-frame calls: steady state
  long allocationsBefore = bench::AllocationCount().load();
  long frames = 0;
  for (auto _ : state) {
    world.Step(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount().load() - allocationsBefore) /
      static_cast<double>(frames);
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  FrameWith<Spinner>(state);
}
void BM_FrameWithInertComponents(benchmark::State& state) {
  FrameWith<Inert>(state);
}

BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithInertComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
