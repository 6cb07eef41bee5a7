#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerRays.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Assets.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/Detector.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/MoveObjects.h"
#include "gameplay/vehicles/NewPathSystem.h"

namespace Gameplay::Testing {

// Open ground seen straight from above: the pointer at screen point (x, y) looks down on the
// world point (x, 0, y). Cars are built in code: a body one cell wide per footprint column
// and two cells long, its origin over its rear cell (the leftmost column), facing +z on the
// bottom bank and -z on the top bank, with one forward sensor at its nose and one footprint
// square per covered cell. Deck cells are unit boxes on the deck-cell layer whose tops lie at
// a given height.
class RouteFixture : public GameplayFixture {
 public:
  static constexpr int kGroundLayer = 3;
  static constexpr int kGridLayer = 6;
  static constexpr int kCarLayer = 7;
  static constexpr int kBorderLayer = 8;
  static constexpr int kFinishLayer = 10;
  // The frame length, exact in binary.
  static constexpr double kFrame = 1.0 / 64;
  // The ground lies just below the cars' wheels and the tops of the deck cells.
  static constexpr float kGroundTop = -0.05f;

 protected:
  RouteFixture() {
    engine::PointerRays::SetProvider([](engine::Vector2 screen, engine::Ray& ray) {
      ray = engine::Ray(engine::Vector3(screen.x, 20, screen.y), engine::Vector3::down());
      return true;
    });
    MakeBox("Ground", "Untagged", kGroundLayer, engine::Vector3(0, kGroundTop - 0.5f, 0),
            engine::Vector3(200, 1, 200));
    data = std::make_unique<CarScriptables>();
    data->moveSpeed = 6;
    data->turnSpeed = 8;
    data->SizeX = 1;
    data->SizeZ = 2;
    data->distanceThreshold = 0.5f;
    data->lineRendererPrefab =
        engine::Assets::Load<engine::Prefab>("templates/RouteLine.template.json");
    engine::Haptics::Current()->Clear();
  }
  ~RouteFixture() override { engine::PointerRays::SetProvider({}); }

  // A solid box of the given size centred at `centre`.
  engine::GameObject* MakeBox(const std::string& name, const std::string& tag, int layer,
                              const engine::Vector3& centre, const engine::Vector3& size) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetTag(tag);
    object->SetLayer(layer);
    object->transform()->SetPosition(centre);
    object->AddComponent<engine::BoxCollider>()->size = size;
    return object;
  }

  // A deck cell centred under (x, z) with its top at `top`.
  Grid* MakeCell(float x, float z, bool filled = false, float top = 0) {
    engine::GameObject* object = MakeBox(
        "Cell", "Grid", kGridLayer, engine::Vector3(x, top - 0.5f, z), engine::Vector3(1, 1, 1));
    Grid* cell = object->AddComponent<Grid>();
    cell->filled = filled;
    return cell;
  }

  // A car standing at `at`, `width` cells wide; it has reached the head of its line unless
  // told otherwise (its start point is then where it stands).
  LineFollower* MakeCar(const engine::Vector3& at, ShipSide side = ShipSide::DownSide,
                        bool finished = true, int width = 1) {
    engine::GameObject* car = world.CreateObject("Car");
    car->SetTag("Car");
    car->SetLayer(kCarLayer);
    car->transform()->SetPositionAndRotation(
        at, engine::Quaternion::Euler(0, side == ShipSide::UpSide ? 180.0f : 0.0f, 0));
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    LineFollower* follower = car->AddComponent<LineFollower>();
    follower->carData = data.get();
    follower->spawnSide = side;
    follower->carState = CarState::CanMove;
    const engine::Vector3 centre(0.5f * (width - 1), 0.4f, 0.5f);
    follower->mainCollider = {AddBox(car, centre, engine::Vector3(0.9f * width, 0.8f, 1.9f))};
    follower->crashCollider = {AddBox(car, centre, engine::Vector3(0.9f * width, 0.8f, 1.9f))};
    follower->crashCollider[0]->SetEnabled(false);
    follower->shipdetector = AddBox(car, centre, engine::Vector3(0.5f, 0.5f, 0.5f));
    follower->shipdetector->SetEnabled(false);
    follower->forwardDetector = car->AddComponent<ForwardDetectors>();
    Detector* nose = AddSensor(car, engine::Vector3(0, 0.4f, 1.5f));
    nose->forwardMask = (1 << kCarLayer) | (1 << kBorderLayer);
    SetSensors(follower->forwardDetector.get(), {nose});
    MoveObjects* footprint = car->AddComponent<MoveObjects>();
    for (int x = 0; x < width; ++x) {
      for (int z = 0; z < 2; ++z) {
        Detector* square =
            AddSensor(car, engine::Vector3(static_cast<float>(x), 0.5f, static_cast<float>(z)));
        square->layerMask = 1 << kGridLayer;
        square->rayLength = 2;
        footprint->squaresArray.push_back(square->gameObject());
      }
    }
    footprint->squaresX = width;
    footprint->squaresZ = 2;
    follower->HaloMover = footprint;
    if (finished) {
      follower->finished = true;
      follower->firstpos = at;
    }
    return follower;
  }

  // Sets the private sensor list the way content does.
  static void SetSensors(ForwardDetectors* sensors, const std::vector<Detector*>& list) {
    auto& held = const_cast<std::vector<engine::Handle<Detector>>&>(sensors->detectors());
    held.assign(list.begin(), list.end());
  }

  // Pointer input, each applied in the next frame.
  void Press(float x, float z) {
    engine::Input::QueuePointerDown(engine::Vector2(x, z));
    Frame();
  }
  void Drag(float x, float z) {
    engine::Input::QueuePointerMove(engine::Vector2(x, z));
    Frame();
  }
  void Release(float x, float z) {
    engine::Input::QueuePointerUp(engine::Vector2(x, z));
    Frame();
  }
  // A press on the car, a drag through every point, and a release at the last one.
  void Route(LineFollower* car, const std::vector<engine::Vector2>& through) {
    const engine::Vector3 at = car->transform()->position();
    Press(at.x + 0.2f, at.z + 0.5f * (car->spawnSide == ShipSide::UpSide ? -1.0f : 1.0f));
    for (const engine::Vector2& point : through) Drag(point.x, point.y);
    Release(through.back().x, through.back().y);
  }
  // One frame; colliders first catch up with what was built or moved since the last step.
  void Frame() {
    engine::Physics::SyncTransforms();
    world.Step(kFrame);
  }

  static NewPathSystem* Drawing(LineFollower* car) {
    return car->lineToFollow ? car->lineToFollow->GetComponent<NewPathSystem>() : nullptr;
  }

  std::unique_ptr<CarScriptables> data;

 private:
  engine::BoxCollider* AddBox(engine::GameObject* car, const engine::Vector3& centre,
                              const engine::Vector3& size) {
    auto* box = car->AddComponent<engine::BoxCollider>();
    box->center = centre;
    box->size = size;
    return box;
  }
  Detector* AddSensor(engine::GameObject* car, const engine::Vector3& local) {
    engine::GameObject* sensor = world.CreateObject("Sensor");
    sensor->transform()->SetParent(car->transform(), false);
    sensor->transform()->SetLocalPosition(local);
    return sensor->AddComponent<Detector>();
  }
};

}  // namespace Gameplay::Testing
