#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/vehicles/Detector.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/MoveObjects.h"

namespace Gameplay::Testing {

// Sensors and deck cells placed by hand: cells are unit boxes on the deck-cell layer, their
// tops at height 0; sensors look forward (+z) for cars and borders and down for cells.
class SensorFixture : public GameplayFixture {
 public:
  static constexpr int kGround = 3;
  static constexpr int kGridLayer = 6;
  static constexpr int kCarLayer = 7;
  static constexpr int kBorderLayer = 8;

 protected:
  // A sensor at `at` that sees cars and borders ahead and deck cells below.
  Detector* MakeSensor(const engine::Vector3& at) {
    engine::GameObject* object = world.CreateObject("Sensor");
    object->transform()->SetPosition(at);
    Detector* sensor = object->AddComponent<Detector>();
    sensor->forwardMask = (1 << kCarLayer) | (1 << kBorderLayer);
    sensor->layerMask = 1 << kGridLayer;
    sensor->rayLength = 2;
    return sensor;
  }

  // A unit box whose near face lies `distance` ahead of the origin along +z.
  engine::GameObject* MakeBlock(float distance, const std::string& tag, int layer) {
    engine::GameObject* object = world.CreateObject("Block");
    object->SetTag(tag);
    object->SetLayer(layer);
    object->transform()->SetPosition(engine::Vector3(0, 0, distance + 0.5f));
    object->AddComponent<engine::BoxCollider>();
    return object;
  }

  // A deck cell under x (top at height 0); `withGrid` false leaves out the cell component.
  Grid* MakeCell(float x, bool filled, bool withGrid = true, const std::string& tag = "Grid") {
    engine::GameObject* object = world.CreateObject("Cell");
    object->SetTag(tag);
    object->SetLayer(kGridLayer);
    object->transform()->SetPosition(engine::Vector3(x, -0.5f, 0));
    object->AddComponent<engine::BoxCollider>();
    if (!withGrid) return nullptr;
    Grid* cell = object->AddComponent<Grid>();
    cell->filled = filled;
    return cell;
  }

  // A footprint of one square above each x.
  MoveObjects* MakeFootprint(const std::vector<float>& xs) {
    MoveObjects* footprint = world.CreateObject("Car")->AddComponent<MoveObjects>();
    for (float x : xs) {
      footprint->squaresArray.push_back(MakeSensor(engine::Vector3(x, 0.5f, 0))->gameObject());
    }
    footprint->squaresX = static_cast<int>(xs.size());
    return footprint;
  }
};

}  // namespace Gameplay::Testing
