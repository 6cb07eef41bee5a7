/*
 * Combines a car's forward sensors into one answer, for a pressed car or a waiting one.
 */
#include "gameplay/vehicles/ForwardDetectors.h"

#include "engine/core/Debug.h"
#include "gameplay/vehicles/Detector.h"

namespace {

// Counts the sensors whose test passes; true when every listed sensor passes.
template <class Test>
bool AllClear(const std::vector<engine::Handle<Detector>>& sensors, Test test) {
  std::size_t clear = 0;
  // There is no early exit, so every sensor present refreshes its own last result.
  for (const engine::Handle<Detector>& sensor : sensors) {
    if (sensor && test(*sensor)) ++clear;
  }
  // An empty handle counts as blocked: two passes out of three entries give false. An empty list
  // gives true.
  return clear >= sensors.size();
}

}  // namespace

bool ForwardDetectors::CanMoveForward() {
  const bool clear = AllClear(forwardDetectors, [](Detector& d) { return d.CanMoveForward(); });
  engine::Debug::Log(clear ? "ILERII" : "DURR");
  return clear;
}

bool ForwardDetectors::CanMoveLine() {
  return AllClear(forwardDetectors, [](Detector& d) { return d.CanMoveLine(); });
}
