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
#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

constexpr int kCarsPerLine = 4;        // the level's own line length
constexpr int kFerriesPerScale = 6;    // one per port
constexpr int kPortsToBuy = 4;         // the map's ports beyond the first two
constexpr float kFirstColumn = 28.0f;  // x of the nearest ferries, past the map's edge
constexpr float kColumnGap = 18.0f;    // room for a loop and a big ferry's length
constexpr float kRowGap = 18.0f;

class Road {
 public:
  explicit Road(int scale) {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Debug::SetStderr(false);
    engine::PlayerPrefs::Uninstall();  // a fresh game, saved in memory only
    for (int port = 0; port < kPortsToBuy; ++port) {
      engine::PlayerPrefs::SetInt("PortLevel" + std::to_string(port), 1);
    }
    engine::PlayerPrefs::SetInt("PortLevel", kPortsToBuy);
    engine::Screen::SetResolution(540, 960);
    auto* queue = engine::Assets::Load<QueueScriptable>("data/QueueData.asset.json");
    if (queue) queue->maxnumberofCar = kCarsPerLine * scale;
    engine::SceneManager::LoadScene("EmptyScene");
    world.StepFrames(180);
    const engine::Vector2 middle(270, 480);
    engine::Input::QueuePointerDown(middle);
    world.Step();
    engine::Input::QueuePointerUp(middle);
    world.Step();
    world.StepSeconds(4.0);  // every line spawns its first cars and steps them up
    for (int more = kCarsPerLine; more < kCarsPerLine * scale; ++more) {
      for (LineController* line : world.FindObjectsOfType<LineController>()) {
        line->RemoveFromQueue(nullptr);  // one more car at the back of each line
      }
      world.StepSeconds(1.0);
    }
    world.StepSeconds(4.0);
    Launch(scale * kFerriesPerScale);
    world.StepFrames(2);
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      cars += static_cast<int>(line->CarsOnQueue.size());
      ++lines;
    }
  }
  ~Road() {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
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

  engine::World world;
  std::vector<ShipFollower*> followers;
  int cars = 0;
  int lines = 0;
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
  state.counters["drawn"] = road.world.Service<engine::Renderer>().stats().visibleRenderers;
}

BENCHMARK(BM_RoadFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
