/*
 * Turns the object toward the route point after the current one while the car is Moving; otherwise
 * its first child is set straight, once per change.
 */
#include "gameplay/vehicles/WheelRotator.h"

#include "engine/core/Transform.h"
#include "gameplay/vehicles/LineFollower.h"

void WheelRotator::LateUpdate() {
  const LineFollower* car = lineFollower.get();
  if (!car) return;
  const int next = car->currentPoint + 1;
  if (!car->wayPoints.empty() && next < static_cast<int>(car->wayPoints.size()) &&
      car->carState == CarState::Moving) {
    transform()->LookAt(car->Current(next));
    return;
  }
  if (transform()->childCount() == 0) return;
  engine::Transform* wheel = transform()->GetChild(0);
  // A car waiting in line keeps its wheel straight without turning it again every frame.
  if (wheel->id() == straightChild_ && wheel->version() == straightVersion_) return;
  wheel->SetEulerAngles(engine::Vector3::zero());
  straightChild_ = wheel->id();
  // Read after the turn, since a version taken before it could already be out of date.
  straightVersion_ = wheel->version();
}
