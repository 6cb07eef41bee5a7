// Cost of a frame with ten real ferries (five small, five big, with their decks of cells)
// following drawn routes across open water: each turns and moves toward its next route
// point, trims its route line as it passes points, and drags its colliders along.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "framework/core/MainManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipDrawer.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

constexpr int kFerries = 10;
constexpr int kRoutePoints = 500;      // the most a ferry follows
constexpr float kPointSpacing = 0.8f;  // the route line's own spacing
constexpr float kLoopRadius = 4.0f;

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
    for (ShipFollower* follower : followers) Route(follower);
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

  // Gives a ferry a drawn route: loops round a circle beside it, as the drawer leaves it.
  static void Route(ShipFollower* follower) {
    engine::Transform* ferry = follower->transform();
    engine::GameObject* line =
        follower->shipData->lrprefab->Instantiate(ferry->position(), ferry->rotation());
    auto* drawer = line->GetComponent<ShipDrawer>();
    const engine::Vector3 centre = ferry->position() + engine::Vector3(kLoopRadius, 0, 0);
    const float step = kPointSpacing / kLoopRadius;
    for (int n = 1; n <= kRoutePoints; ++n) {
      const float angle = static_cast<float>(M_PI) + step * n;
      const engine::Vector3 point(centre.x + kLoopRadius * std::cos(angle), 0,
                                  centre.z + kLoopRadius * std::sin(angle));
      drawer->pionts.push_back(point);
      drawer->piontsForDraw.emplace_back(point.x, -0.5f, point.z);
    }
    drawer->lineRender->SetPositionCount(kRoutePoints);
    drawer->lineRender->SetPositions(drawer->piontsForDraw);
    drawer->lineRender->SetEnabled(true);
    follower->lineToFollow = drawer->lineRender;
    follower->clicked = true;
    follower->StartMovement();
    drawer->SetEnabled(false);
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
      Fleet::Route(follower);
      state.ResumeTiming();
    }
  }
  for (ShipFollower* follower : fleet.followers) passed += follower->currentPoint;
  state.counters["points_in_flight"] = static_cast<double>(passed);
}

BENCHMARK(BM_TenFerriesFollowingRoutes)->Unit(benchmark::kMicrosecond);

}  // namespace
