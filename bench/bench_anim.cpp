// Cost of one frame of many cars' animators, headless: each car's object carries the game's
// car animator (content/anim/cars/Car.asset.json). Waiting: every car holds its clipless
// driving state, as cars waiting in line do. Crashing: a share of the cars crashes each
// frame and plays its crash clip back to the driving state.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "gameplay/GameTypes.h"

namespace {

constexpr int kCrashEvery = 60;  // one car in this many crashes each frame

std::vector<engine::Animator*> Cars(engine::World& world, int count) {
  RegisterGameTypes();
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  auto* controller = engine::Assets::Load<engine::AnimatorController>("anim/cars/Car.asset.json");
  std::vector<engine::Animator*> cars;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* car = world.CreateObject("Car");
    for (const char* part : {"Model", "Crash FX"}) {
      world.CreateObject(part)->transform()->SetParent(car->transform(), false);
    }
    engine::Animator* animator = car->AddComponent<engine::Animator>();
    animator->controller = controller;
    cars.push_back(animator);
  }
  world.StepFrames(3);
  return cars;
}

void BM_AnimatorsWaiting(benchmark::State& state) {
  engine::World world;
  Cars(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Step(1.0 / 60.0);
}

void BM_AnimatorsCrashing(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Animator*> cars = Cars(world, static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    for (size_t n = 0; n < cars.size() / kCrashEvery; ++n) {
      cars[next]->SetTrigger("Crash");
      next = (next + 1) % cars.size();
    }
    world.Step(1.0 / 60.0);
  }
}

BENCHMARK(BM_AnimatorsWaiting)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorsCrashing)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
