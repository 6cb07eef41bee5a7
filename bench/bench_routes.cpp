// Cost of a car's route: a frame of drawing a route of 500 points (a ray under the finger,
// one more point, the line redrawn whole), a frame of driving one (a turn and a move, and the
// line shortened to the points left at every point passed), and for comparison a frame of
// the same car standing still.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerRays.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "gameplay/GameTypes.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/NewPathSystem.h"

namespace {

constexpr int kPoints = 500;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kGroundLayer = 3;

// Open ground seen from straight above (the pointer at screen point (x, y) looks down on the
// world point (x, 0, y)) and the game's car of type "Car" at the head of its line.
class Road {
 public:
  Road() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PointerRays::SetProvider([](engine::Vector2 screen, engine::Ray& ray) {
      ray = engine::Ray(engine::Vector3(screen.x, 20, screen.y), engine::Vector3::down());
      return true;
    });
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->SetLayer(kGroundLayer);
    ground->transform()->SetPosition(engine::Vector3(0, -0.55f, 0));
    ground->AddComponent<engine::BoxCollider>()->size = engine::Vector3(400, 1, 400);
    auto type = engine::Assets::Load<engine::Prefab>("templates/cars/Car.template.json");
    car = type->Instantiate(engine::Vector3::zero(), engine::Quaternion::identity())
              ->GetComponent<LineFollower>();
    car->finished = true;
    world.StepSeconds(0.1);
  }
  ~Road() { engine::PointerRays::SetProvider({}); }

  // A press on the car: its route line starts drawing.
  NewPathSystem* Press() {
    engine::Input::QueuePointerDown(engine::Vector2(0, -0.5f));
    world.Step(kFrame);
    return car->lineToFollow->GetComponent<NewPathSystem>();
  }

  // The route as drawn so far: `count` points up the bank from the car, 0.05 apart.
  static std::vector<engine::Vector3> Points(int count) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(0, 0, 1 + 0.05f * i);
    return points;
  }

  void Draw(NewPathSystem* route, const std::vector<engine::Vector3>& points) {
    route->pionts = points;
    route->piontsForDraw = points;
    car->lineToFollow->SetPositionCount(static_cast<int>(points.size()));
    car->lineToFollow->SetPositions(points);
  }

  engine::World world;
  LineFollower* car = nullptr;
};

void BM_DrawingFrame(benchmark::State& state) {
  Road road;
  NewPathSystem* route = road.Press();
  road.Draw(route, Road::Points(kPoints - 1));
  // The finger far from the last point: every frame records one more.
  engine::Input::QueuePointerMove(engine::Vector2(30, 30));
  for (auto _ : state) {
    if (route->pionts.size() >= kPoints) {
      route->pionts.pop_back();
      route->piontsForDraw.pop_back();
    }
    road.world.Step(kFrame);
  }
  state.counters["points"] = static_cast<double>(route->pionts.size());
}

void BM_DrivingFrame(benchmark::State& state) {
  Road road;
  NewPathSystem* route = road.Press();
  road.Draw(route, Road::Points(kPoints));
  engine::Input::QueuePointerUp(engine::Vector2(0, 30));
  road.world.Step(kFrame);
  LineFollower* car = road.car;
  const engine::Vector3 start = car->transform()->position();
  int passed = 0;
  for (auto _ : state) {
    // Kept near the start of the route, so every frame shortens a line of ~500 points.
    if (car->currentPoint >= 20) {
      passed += car->currentPoint;
      car->currentPoint = 0;
      car->transform()->SetPosition(start);
    }
    road.world.Step(kFrame);
  }
  state.counters["points"] = static_cast<double>(car->wayPoints.size());
  state.counters["passed/frame"] = benchmark::Counter(passed, benchmark::Counter::kAvgIterations);
}

void BM_StandingCarFrame(benchmark::State& state) {
  Road road;
  for (auto _ : state) road.world.Step(kFrame);
}

BENCHMARK(BM_DrawingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingCarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
