#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/vehicles/ShipSide.h"

class QueueScriptable;

// One waiting line of cars on a bank: creates cars from the shared spawn pool at its spawn
// point, moves them up toward the head of the line whenever there is room, and creates a
// replacement each time one of its cars parks on a deck for the first time.
class LineController : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // Scene-load set-up: a line that starts with the level schedules its first spawn.
  void OnSceneLoadComplete() override;
  // A line that starts when enabled schedules its first spawn 1 s later.
  void OnEnable() override;

  // Advances the line and creates one car if the line has room (run by name as "SpawnCars").
  void SpawnCars();
  // One advancement pass: every car whose way ahead is clear steps toward the head.
  void CheckSpaces();
  // An advancement pass over every car but the first, when the line holds more than
  // `delayindex` cars.
  void CheckOthers(int delayindex);
  // A car of this line parked for the first time: it leaves the line, the cars behind close
  // up and one replacement is created at once.
  void RemoveFromQueue(engine::GameObject* refcar);

  engine::Handle<QueueScriptable> queueScriptable;              // the queue data
  engine::Handle<engine::Transform> SpawnPos;                   // where new cars appear
  std::vector<engine::Handle<engine::Transform>> carPoses;      // element 0: the head of the line
  std::vector<engine::Handle<engine::GameObject>> CarsOnQueue;  // waiting cars, oldest first
  bool firsttime = false;   // the first spawn has scheduled the three extra spawns
  bool startqueue = false;  // true: starts at scene-load set-up; false: when enabled
  bool done = false;        // the line has started
  ShipSide SpawnSide = ShipSide::DownSide;  // the bank of this line, copied into each car

 private:
  // The line's capacity from the queue data (0 without it).
  int MaxCars() const;
  // A template drawn from the spawn pool, or nullptr (logged) when none can be made.
  engine::Prefab* PickCarType();
  // Forgets cars destroyed while waiting.
  void DropGoneCars();
  // One queue step for each car from index `first` whose way ahead is clear.
  void StepCarsFrom(std::size_t first);
  // An offset toward +x / +z for the top bank, mirrored for the bottom bank.
  engine::Vector3 SideShift(float x, float z) const;
};
