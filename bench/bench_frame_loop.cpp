// Cost of one frame of the engine's frame loop with many components, and a count of the
// heap allocations a steady-state frame makes (it should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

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
  long allocationsBefore = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    world.Step(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(frames);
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
