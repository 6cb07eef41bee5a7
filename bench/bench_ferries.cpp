// Cost of a frame with ten real ferries (five small, five big, with their decks of cells)
// following drawn routes across open water: each turns and moves toward its next route
// point, trims its route line as it passes points, and drags its colliders along.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FerryRoute.h"
#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "framework/core/MainManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

constexpr int kFerries = 10;

class Fleet {
 public:
  Fleet() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Prefab* small =
        engine::Assets::Load<engine::Prefab>("templates/ferries/SmallFerry.template.json");
    engine::Prefab* big =
        engine::Assets::Load<engine::Prefab>("templates/ferries/BigFerry.template.json");
    StartHubWithoutLevel();
    for (int i = 0; i < kFerries; ++i) {
      const engine::Vector3 at(40.0f * (i % 5 - 2), -0.5f, i < 5 ? -20.0f : 20.0f);
      engine::GameObject* ferry =
          (i % 2 ? big : small)->Instantiate(at, engine::Quaternion::identity());
      followers.push_back(ferry->GetComponent<ShipFollower>());
    }
    world.StepFrames(2);
    for (ShipFollower* follower : followers) bench::SailLoop(follower);
    world.StepFrames(2);
  }
  ~Fleet() { engine::Debug::SetStderr(true); }

  // The hub with its bus, but no level: its start-up finds no loader scene to load.
  void StartHubWithoutLevel() {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "ferryport-bench-empty";
    std::filesystem::create_directories(empty);
    engine::Content::SetRoot(empty.string());
    world.CreateObject("Managers")->AddComponent<Vandrel::Managers::MainManager>()->Initialize();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  }

  engine::World world;
  std::vector<ShipFollower*> followers;
};

void BM_TenFerriesFollowingRoutes(benchmark::State& state) {
  Fleet fleet;
  long passed = 0;
  for (auto _ : state) {
    fleet.world.Step(1.0 / 60.0);
    for (ShipFollower* follower : fleet.followers) {
      if (!follower->endPointReached) continue;
      // A route sailed to its end (after about a minute of game time): a new one.
      state.PauseTiming();
      bench::SailLoop(follower);
      state.ResumeTiming();
    }
  }
  for (ShipFollower* follower : fleet.followers) passed += follower->currentPoint;
  state.counters["points_in_flight"] = static_cast<double>(passed);
}

BENCHMARK(BM_TenFerriesFollowingRoutes)->Unit(benchmark::kMicrosecond);

}  // namespace
