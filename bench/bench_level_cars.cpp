// Cost of one whole frame of the real level against its number of cars, headless
// (simulation and render submission to the counting device): the game booted from its boot
// scene, started by a tap, every line at its port filled. The argument multiplies the cars
// each line holds (1x, 4x, 16x), so the per-frame cost can be read against the number of cars.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

constexpr int kCarsPerLine = 4;  // the level's own line length

class Level {
 public:
  explicit Level(int scale) {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Debug::SetStderr(false);
    engine::PlayerPrefs::Uninstall();  // a fresh game, saved in memory only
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
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      cars += static_cast<int>(line->CarsOnQueue.size());
      ++lines;
    }
  }
  ~Level() {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  engine::World world;
  int cars = 0;
  int lines = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.world.Step(1.0 / 60.0);
  state.counters["cars"] = level.cars;
  state.counters["lines"] = level.lines;
}

BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
