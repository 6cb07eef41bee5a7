// Cost of one whole frame of the real level in play, headless: the game booted from its boot
// scene and started by a tap, every port bought and open, every line at its port filled, and
// ferries sailing drawn routes in open water beside the map (clear of the ports, so none
// docks). The frame is everything World::Step runs: input, fixed steps with physics and
// triggers, the cars' and ferries' updates, tweens, cameras, and the renderer building its
// draw lists for the counting device (culling, batching by material and mesh, lines,
// particles, world-space canvases and the screen's UI). The argument multiplies both the
// cars each line holds and the ferries (six per 1x), so the cost can be read against scale.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FerryRoute.h"
#include "LiveLevel.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

constexpr int kFerriesPerScale = 6;    // one per port
constexpr int kPortsToBuy = 4;         // the map's ports beyond the first two
constexpr float kFirstColumn = 28.0f;  // x of the nearest ferries, past the map's edge
constexpr float kColumnGap = 18.0f;    // room for a loop and a big ferry's length
constexpr float kRowGap = 18.0f;

class Road : public bench::LiveLevel {
 public:
  explicit Road(int scale) {
    for (int port = 0; port < kPortsToBuy; ++port) {
      engine::PlayerPrefs::SetInt("PortLevel" + std::to_string(port), 1);
    }
    engine::PlayerPrefs::SetInt("PortLevel", kPortsToBuy);
    Start(bench::kCarsPerLine * scale);
    Launch(scale * kFerriesPerScale);
    world.StepFrames(2);
    CountLines();
  }

  // Small and big ferries in turn, in three rows on both sides of the map, each sailing.
  void Launch(int ferries) {
    engine::Prefab* small =
        engine::Assets::Load<engine::Prefab>("templates/ferries/SmallFerry.template.json");
    engine::Prefab* big =
        engine::Assets::Load<engine::Prefab>("templates/ferries/BigFerry.template.json");
    for (int i = 0; i < ferries; ++i) {
      const int column = i / 6, row = i % 3;
      const float side = (i / 3) % 2 ? -1.0f : 1.0f;
      // A loop runs from its ferry toward +x: the left side starts a loop's width further out.
      const float x =
          side * (kFirstColumn + kColumnGap * column) - (side < 0 ? 2 * bench::kLoopRadius : 0.0f);
      const engine::Vector3 at(x, -0.5f, kRowGap * (row - 1));
      engine::GameObject* ferry =
          (i % 2 ? big : small)->Instantiate(at, engine::Quaternion::identity());
      followers.push_back(ferry->GetComponent<ShipFollower>());
    }
    world.StepFrames(2);
    for (ShipFollower* follower : followers) bench::SailLoop(follower);
  }

  std::vector<ShipFollower*> followers;
};

void BM_RoadFrame(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    road.world.Step(1.0 / 60.0);
    for (ShipFollower* follower : road.followers) {
      if (!follower->endPointReached) continue;
      state.PauseTiming();  // a route sailed to its end: a new one
      bench::SailLoop(follower);
      state.ResumeTiming();
    }
  }
  state.counters["cars"] = road.cars;
  state.counters["lines"] = road.lines;
  state.counters["ferries"] =
      static_cast<double>(road.world.FindObjectsOfType<ShipFollower>().size());
  state.counters["colliders"] = road.world.Service<engine::PhysicsWorld>().colliderCount();
  state.counters["culled"] = road.world.Service<engine::Renderer>().stats().culledRenderers;
  state.counters["drawn"] = road.world.Service<engine::Renderer>().stats().visibleRenderers;
}

BENCHMARK(BM_RoadFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
