// Cost of one frame with many running tweens (target: 2,000 in at most 0.3 ms), and the heap
// allocations a steady-state frame makes (it should make none). Also the cost of making and
// finishing tweens, which reuses killed ones.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// One endless tween of the kinds the game runs most: moves, turns, punches and plain values.
void StartTween(engine::Transform* transform, float* value, int i) {
  const float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
  switch (i % 4) {
    case 0:
      Tweens::Move(transform, Vector3(5, 0, static_cast<float>(i)), duration)
          ->SetLoops(-1, LoopType::Yoyo);
      break;
    case 1:
      Tweens::Rotate(transform, Vector3(0, 180, 0), duration)
          ->SetEase(Ease::InOutSine)
          ->SetLoops(-1, LoopType::Yoyo);
      break;
    case 2:
      Tweens::PunchScale(transform, Vector3(0.2f, 0.2f, 0.2f), duration, 6, 1)->SetLoops(-1);
      break;
    default:
      Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
          ->SetEase(Ease::OutBack)
          ->SetLoops(-1, LoopType::Yoyo)
          ->SetUpdate(true);
      break;
  }
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(count);
  for (int i = 0; i < count; ++i) {
    StartTween(world.CreateObject("Tweened")->transform(), &values[i], i);
  }
  world.StepFrames(3);  // every tween has started: steady state
  long allocationsBefore = bench::AllocationCount().load();
  long frames = 0;
  for (auto _ : state) {
    world.Step(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount().load() - allocationsBefore) /
      static_cast<double>(frames);
  state.counters["tweens"] = world.Service<engine::TweenManager>().activeCount();
}

// Making a short tween every frame that finishes a few frames later: killed tweens are
// reused, so only the callbacks' captures and the handle record are allocated.
void BM_FrameMakingAndFinishingTweens(benchmark::State& state) {
  engine::World world;
  engine::Transform* transform = world.CreateObject("Tweened")->transform();
  const int perFrame = static_cast<int>(state.range(0));
  long allocationsBefore = 0;
  long made = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ == 10) allocationsBefore = bench::AllocationCount().load(), made = 0;
    for (int i = 0; i < perFrame; ++i) {
      Tweens::Move(transform, Vector3(1, 0, 0), 0.05f);
      ++made;
    }
    world.Step(1.0 / 60.0);
  }
  state.counters["allocs_per_tween"] =
      static_cast<double>(bench::AllocationCount().load() - allocationsBefore) /
      static_cast<double>(made);
}

BENCHMARK(BM_FrameWithRunningTweens)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMakingAndFinishingTweens)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
