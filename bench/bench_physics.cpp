// Cost of the physics queries and fixed step on a port-sized scene: many raycasts against
// the colliders of cars, deck cells and scenery, and one fixed step with moving cars and
// trigger volumes. Each also counts the heap allocations it makes (it should make none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::BoxCollider;
using engine::Random;
using engine::Vector3;

constexpr float kField = 60;  // the port's colliders lie in a kField x kField square

engine::Collider* MakeBox(engine::World& world, const Vector3& position, const Vector3& size,
                          bool trigger) {
  engine::GameObject* object = world.CreateObject("Box");
  object->transform()->SetPosition(position);
  object->transform()->SetEulerAngles(Vector3(0, Random::Range(0.0f, 360.0f), 0));
  auto* box = object->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

Vector3 OnField(float height) {
  return Vector3(Random::Range(0.0f, kField), height, Random::Range(0.0f, kField));
}

// 1,000 rays against 500 colliders: car-sized boxes and deck cells on the ground, the mix
// of short forward sensor rays, downward footprint rays and long pointer rays a busy frame
// casts.
void BM_Raycasts1000Against500Colliders(benchmark::State& state) {
  Random::InitState(7);
  engine::World world;
  for (int i = 0; i < 300; ++i) MakeBox(world, OnField(0.5f), Vector3(1, 1, 2), false);
  for (int i = 0; i < 200; ++i) MakeBox(world, OnField(0), Vector3(1, 0.1f, 1), false);
  world.Step(0.02);
  struct Cast {
    Vector3 origin, direction;
    float length;
  };
  std::vector<Cast> casts;
  for (int i = 0; i < 1000; ++i) {
    switch (i % 3) {
      case 0:  // forward sensor: 0.8 ahead at car height
        casts.push_back({OnField(0.5f), Vector3(Random::Range(-1.0f, 1.0f), 0, 1), 0.8f});
        break;
      case 1:  // footprint square looking down at the deck
        casts.push_back({OnField(1.5f), Vector3::down(), 10});
        break;
      default:  // pointer ray from a camera high above, slanted
        casts.push_back({OnField(40), Vector3(Random::Range(-0.3f, 0.3f), -1, 0.4f), 100});
        break;
    }
  }
  long hits = 0;
  const long allocationsBefore = bench::AllocationCount().load();
  for (auto _ : state) {
    for (const Cast& cast : casts) {
      engine::RaycastHit hit;
      hits += engine::Physics::Raycast(cast.origin, cast.direction, hit, cast.length);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hit_share"] =
      static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
  state.counters["allocs_per_1000"] =
      static_cast<double>(bench::AllocationCount().load() - allocationsBefore) /
      static_cast<double>(state.iterations());
}

// One fixed step with 300 cars moving every step (each on its own circle) and 50 trigger
// volumes (start lines, decks, port volumes), of which some always hold cars.
void BM_FixedStep300Moving50Triggers(benchmark::State& state) {
  Random::InitState(11);
  engine::World world;
  std::vector<engine::Transform*> cars;
  std::vector<Vector3> centres;
  for (int i = 0; i < 300; ++i) {
    cars.push_back(MakeBox(world, OnField(0.5f), Vector3(1, 1, 2), false)->transform());
    centres.push_back(cars.back()->position());
  }
  for (int i = 0; i < 50; ++i) MakeBox(world, OnField(0.5f), Vector3(4, 1, 6), true);
  engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
  float angle = 0;
  auto moveCars = [&] {
    angle += 0.05f;
    for (size_t i = 0; i < cars.size(); ++i) {
      const float turn = angle + static_cast<float>(i);
      cars[i]->SetPosition(centres[i] + Vector3(std::cos(turn), 0, std::sin(turn)) * 2.0f);
    }
  };
  for (int i = 0; i < 10; ++i) {  // past the first steps: steady state
    moveCars();
    physics.FixedStep(0.02f);
  }
  const long allocationsBefore = bench::AllocationCount().load();
  for (auto _ : state) {
    moveCars();
    physics.FixedStep(0.02f);
  }
  state.counters["trigger_pairs"] = physics.triggerPairCount();
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount().load() - allocationsBefore) /
      static_cast<double>(state.iterations());
}

BENCHMARK(BM_Raycasts1000Against500Colliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStep300Moving50Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
