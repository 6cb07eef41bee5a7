#pragma once

#include "engine/core/Component.h"

// The zoom onto this ferry, bound to a control on the ferry.
class ShipFocus : public engine::Component {
 public:
  // Makes this ferry the active one and zooms the camera onto it.
  void TriggerCam();

  int camindexBottom = 0;  // close-up camera while the ferry is on the bottom side
  int camindexTop = 0;     // close-up camera while the ferry is on the top side
};
