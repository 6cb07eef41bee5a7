#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Detector;
void RegisterVehiclesTypes();

// A car's forward sensors taken together.
class ForwardDetectors : public engine::Component {
 public:
  // Every sensor sees 0.5 of free way (a pressed car may start a route); logs "ILERII" or
  // "DURR".
  bool CanMoveForward();
  // Every sensor sees 0.8 of free way (a waiting car may step up its line).
  bool CanMoveLine();

  // The sensors, as authored.
  const std::vector<engine::Handle<Detector>>& detectors() const { return forwardDetectors; }

 private:
  friend void RegisterVehiclesTypes();
  std::vector<engine::Handle<Detector>> forwardDetectors;  // the car's forward sensors
};
