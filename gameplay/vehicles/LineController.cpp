/*
 * Runs one waiting line: spawns cars at SpawnPos up to the queue data's maximum and steps them
 * toward the head, carPoses[0]. A scene-load or enable callback starts the first spawn, which
 * schedules three more; after that, RemoveFromQueue closes the gap and spawns a replacement. Cars
 * hold no numbered places: each one's forward sensors decide whether it may step up.
 */
#include "gameplay/vehicles/LineController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

// How far a tractor's origin sits from the line's axis, and a compact car's from the head.
constexpr float kTractorShift = 0.5f;
constexpr float kCompactShift = 0.25f;
// The follow-up passes after a car left the line, in real seconds.
constexpr float kFollowUpDelay = 0.3f;

CarTypes TypeOf(const LineFollower& car) {
  return car.carData ? car.carData->carType : CarTypes::Car;
}

}  // namespace

// startqueue picks which callback starts the line, this one or OnEnable; the shared `done` keeps
// the line from being started twice.
void LineController::OnSceneLoadComplete() {
  if (!gameObject()->activeInHierarchy() || !startqueue || done) return;
  Invoke("SpawnCars", 0.1f);
  done = true;
}

void LineController::OnEnable() {
  if (done || startqueue) return;
  Invoke("SpawnCars", 1.0f);
  done = true;
}

void LineController::SpawnCars() {
  // Must come before the size test, since it also drops destroyed cars that would otherwise count
  // toward the maximum.
  CheckSpaces();
  if (static_cast<int>(CarsOnQueue.size()) >= MaxCars()) return;
  engine::Prefab* type = PickCarType();
  if (!type) return;
  engine::GameObject* car = type->Instantiate(SpawnPos->position(), SpawnPos->rotation());
  if (!car) return;
  CarsOnQueue.push_back(car);
  if (LineFollower* follower = car->GetComponent<LineFollower>()) {
    // The same sideways shift is used when the tractor steps up, so it stays on its own axis.
    if (TypeOf(*follower) == CarTypes::Tractor) {
      car->transform()->SetPosition(SpawnPos->position() + SideShift(kTractorShift, 0));
    }
    follower->LineController = this;
    follower->spawnSide = SpawnSide;
  }
  // Turns true after the first successful spawn, so later spawns schedule no more.
  if (firsttime) return;
  Invoke("SpawnCars", engine::Random::Range(0.5f, 0.7f));
  Invoke("SpawnCars", engine::Random::Range(1.0f, 1.5f));
  Invoke("SpawnCars", engine::Random::Range(1.6f, 1.8f));
  firsttime = true;
}

void LineController::CheckSpaces() {
  StepCarsFrom(0);
}

// delayindex is a car count to exceed, not a starting index: CheckOthers(2) does nothing with two
// cars, and with three it tests those at 1 and 2.
void LineController::CheckOthers(int delayindex) {
  DropGoneCars();
  if (static_cast<int>(CarsOnQueue.size()) > delayindex) StepCarsFrom(1);
}

void LineController::RemoveFromQueue(engine::GameObject* refcar) {
  CarsOnQueue.erase(std::remove(CarsOnQueue.begin(), CarsOnQueue.end(), refcar), CarsOnQueue.end());
  CheckSpaces();
  engine::Handle<LineController> line(this);
  // Cars further back may be blocked until the one ahead has moved, hence repeat passes at about
  // 0.3 s and 0.6 s.
  engine::Tweens::DelayedCall(kFollowUpDelay, [line] {
    if (!line) return;
    line->CheckOthers(1);
    engine::Tweens::DelayedCall(kFollowUpDelay, [line] {
      if (line) line->CheckOthers(2);
    })->SetLink(line->gameObject());
  })->SetLink(gameObject());
  // Drops spawns still waiting on their timers before one is made at once.
  CancelInvoke("SpawnCars");
  SpawnCars();
}

int LineController::MaxCars() const {
  // A maximum of 0 makes SpawnCars return before it picks a type.
  return queueScriptable ? queueScriptable->maxnumberofCar : 0;
}

engine::Prefab* LineController::PickCarType() {
  if (!queueScriptable || queueScriptable->CarTypes.empty()) {
    engine::Debug::Log("LineController " + name() + ": the spawn pool is empty, no car is made");
    return nullptr;
  }
  // SpawnCars uses SpawnPos unchecked and relies on this test.
  if (!SpawnPos) {
    engine::Debug::Log("LineController " + name() + ": no spawn point, no car is made");
    return nullptr;
  }
  const auto& pool = queueScriptable->CarTypes;
  // A type listed twice in the pool is drawn twice as often.
  engine::Prefab* type = pool[engine::Random::Range(0, pool.size())].get();
  if (!type) engine::Debug::Log("LineController " + name() + ": a spawn pool entry is empty");
  return type;
}

void LineController::DropGoneCars() {
  CarsOnQueue.erase(
      std::remove_if(CarsOnQueue.begin(), CarsOnQueue.end(),
                     [](const engine::Handle<engine::GameObject>& car) { return !car; }),
      CarsOnQueue.end());
}

void LineController::StepCarsFrom(std::size_t first) {
  DropGoneCars();
  if (carPoses.empty() || !carPoses[0]) {
    engine::Debug::Log("LineController " + name() + ": no head of the line, no car moves");
    return;
  }
  engine::Transform* head = carPoses[0].get();
  // Steps change no list: iterate over a copy in case a car's step ends its line.
  const std::vector<engine::Handle<engine::GameObject>> cars = CarsOnQueue;
  for (std::size_t i = first; i < cars.size(); ++i) {
    LineFollower* car = cars[i] ? cars[i]->GetComponent<LineFollower>() : nullptr;
    // A blocked car is skipped without ending the pass, so those behind it are still tested.
    if (!car || !car->forwardDetector || !car->forwardDetector->CanMoveLine()) continue;
    switch (TypeOf(*car)) {
      case CarTypes::Compact:
        car->MoveToPosSmall(head->position() + SideShift(0, kCompactShift));
        break;
      case CarTypes::Tractor:
        car->MoveToPosSmall(head->position() + SideShift(kTractorShift, 0));
        break;
      default:
        // Every car is sent toward the head, not to a place of its own.
        car->MoveToPos(head);
        break;
    }
  }
}

engine::Vector3 LineController::SideShift(float x, float z) const {
  // Mirrors the shift by side: a tractor's 0.5 becomes +0.5 on x for UpSide and -0.5 otherwise.
  const float sign = SpawnSide == ShipSide::UpSide ? 1.0f : -1.0f;
  return engine::Vector3(sign * x, 0, sign * z);
}
