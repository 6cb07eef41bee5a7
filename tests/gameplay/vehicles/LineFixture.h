#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace Gameplay::Testing {

// One waiting line on open ground: cars appear 20 units up the bank from the head of the
// line and face the water (+z on the bottom bank, -z on the top bank). The test cars are
// the fixture's "Car" (1 x 2), "Tractor" (2 x 2) and "Compact" (1 x 1).
class LineFixture : public GameplayFixture {
 protected:
  LineFixture() { queue = std::make_unique<QueueScriptable>(); }

  static engine::Handle<engine::Prefab> Template(const std::string& name) {
    return engine::Assets::Load<engine::Prefab>("templates/" + name + ".template.json");
  }

  // A line of the given capacity spawning `types`, on `side`, starting with the level
  // (`startqueue`) or when enabled; its object is left inactive when `active` is false.
  LineController* MakeLine(int capacity, std::vector<std::string> types,
                           ShipSide side = ShipSide::DownSide, bool startqueue = true,
                           bool active = true) {
    queue->maxnumberofCar = capacity;
    for (const std::string& type : types) queue->CarTypes.push_back(Template(type));
    const float away = side == ShipSide::UpSide ? 1.0f : -1.0f;
    const engine::Quaternion facing =
        engine::Quaternion::Euler(0, side == ShipSide::UpSide ? 180.0f : 0.0f, 0);
    engine::GameObject* spawn = world.CreateObject("Spawn");
    spawn->transform()->SetPositionAndRotation(engine::Vector3(0, 0, 20 * away), facing);
    engine::GameObject* head = world.CreateObject("Head");
    engine::GameObject* object = world.CreateObject("Line");
    object->SetActive(false);
    LineController* line = object->AddComponent<LineController>();
    line->queueScriptable = queue.get();
    line->SpawnPos = spawn->transform();
    line->carPoses = {head->transform()};
    line->startqueue = startqueue;
    line->SpawnSide = side;
    if (active) object->SetActive(true);
    return line;
  }

  static LineFollower* Follower(LineController* line, int index) {
    return line->CarsOnQueue[index]->GetComponent<LineFollower>();
  }
  static engine::Vector3 Position(LineController* line, int index) {
    return line->CarsOnQueue[index]->transform()->position();
  }

  std::unique_ptr<QueueScriptable> queue;
};

}  // namespace Gameplay::Testing
