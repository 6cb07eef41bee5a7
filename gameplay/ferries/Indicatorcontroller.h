#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class ShipController;

// A loaded ferry's indicator, pointing across the water.
class Indicatorcontroller : public engine::Component {
 public:
  // Picks the anchor across the water from the ferry's side.
  void OnEnable() override;
  // Looks at the anchor.
  void LateUpdate() override;

  engine::Handle<ShipController> shipController;  // the ferry
  engine::Handle<engine::Transform> pos;          // what the indicator looks at
};
