#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "gameplay/vehicles/CarTypes.h"

// The data of one car type ("Car Data"): speeds along a route, footprint, the spacing of
// recorded route points, the route-line template and the type's icon.
class CarScriptables : public engine::Asset {
 public:
  float moveSpeed = 0;          // speed along a drawn route, units per second
  float turnSpeed = 0;          // turn blend factor per second toward the next point
  int SizeX = 0;                // footprint width in deck cells
  int SizeZ = 0;                // footprint length in deck cells
  float distanceThreshold = 0;  // minimum spacing of recorded route points
  engine::Handle<engine::Prefab> lineRendererPrefab;  // the route line made when the car is pressed
  std::shared_ptr<engine::Sprite> carIcon;            // the icon shown when this type is unlocked
  CarTypes carType = CarTypes::Car;                   // the type
};
