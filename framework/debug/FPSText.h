#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Vandrel::Utility {

// Shows a smoothed frames-per-second count, the real frame rate whatever the time scale.
class FPSText : public engine::Component {
 public:
  // Folds the frame's real time into the average and writes the count.
  void Update() override;
  // Folds one frame time into the average (a tenth of the newest frame, in single precision)
  // and returns the whole frames per second it stands for; 0 before any time has passed.
  float Step(float frameTime);

  engine::Handle<engine::Text> fpsText;  // where the count is written
  float deltaTime = 0;                   // the smoothed frame time, seconds
};

}  // namespace Vandrel::Utility
