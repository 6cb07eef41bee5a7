#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/scene/Prefab.h"
#include "gameplay/ferries/ParkSizes.h"

// A ferry type's data: its route-line template, its speeds and its deck size.
class ShipData : public engine::Asset {
 public:
  engine::Handle<engine::Prefab> lrprefab;  // the ferry's route line (with a ShipDrawer)
  float moveSpeed = 0;                      // speed along a route, units per second
  float turnSpeed = 0;                      // turn blend factor per second
  ParkSizes parkSizes = ParkSizes::s9x5;    // the deck size, for the ports' slots
};
