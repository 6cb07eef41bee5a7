// Cost of the waiting lines of the real cars: six lines of ten cars that have stepped up
// and now only watch the way ahead every frame, and the same with one advancement pass of
// every line in each frame (the cost of the frames in which cars park or arrive).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "gameplay/GameTypes.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

constexpr int kLines = 6;
constexpr int kCarsPerLine = 10;

const char* const kTypes[] = {"Compact", "Car", "Truck", "Tractor", "LongTruck", "Harvester"};

// Six bottom-bank lines side by side, each filled to ten cars of every type.
class Lines {
 public:
  Lines() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    queue.maxnumberofCar = kCarsPerLine;
    for (const char* type : kTypes) {
      queue.CarTypes.push_back(engine::Assets::Load<engine::Prefab>(std::string("templates/cars/") +
                                                                    type + ".template.json"));
    }
    for (int i = 0; i < kLines; ++i) lines[i] = MakeLine(12.0f * (i - kLines / 2));
    world.StepSeconds(3.0);  // the first four cars of every line
    for (int more = 4; more < kCarsPerLine; ++more) {
      for (LineController* line : lines) line->RemoveFromQueue(nullptr);  // one more car each
      world.StepSeconds(3.0);
    }
  }

  LineController* MakeLine(float x) {
    engine::GameObject* spawn = world.CreateObject("Spawn");
    spawn->transform()->SetPosition(engine::Vector3(x, 0, -60));
    engine::GameObject* head = world.CreateObject("Head");
    head->transform()->SetPosition(engine::Vector3(x, 0, 0));
    LineController* line = world.CreateObject("Line")->AddComponent<LineController>();
    line->queueScriptable = &queue;
    line->SpawnPos = spawn->transform();
    line->carPoses = {head->transform()};
    line->startqueue = true;
    line->OnSceneLoadComplete();
    return line;
  }

  engine::World world;
  QueueScriptable queue;
  LineController* lines[kLines] = {};
};

void BM_WaitingLinesFrame(benchmark::State& state) {
  Lines scene;
  int cars = 0;
  for (LineController* line : scene.lines) cars += static_cast<int>(line->CarsOnQueue.size());
  for (auto _ : state) scene.world.Step(1.0 / 60.0);
  state.counters["cars"] = cars;
}

void BM_WaitingLinesFrameWithAPassPerLine(benchmark::State& state) {
  Lines scene;
  for (auto _ : state) {
    for (LineController* line : scene.lines) line->CheckSpaces();
    scene.world.Step(1.0 / 60.0);
  }
}

BENCHMARK(BM_WaitingLinesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingLinesFrameWithAPassPerLine)->Unit(benchmark::kMicrosecond);

}  // namespace
