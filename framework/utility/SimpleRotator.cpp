/*
 * Turns the object a little each frame, scaled by frame time so the speed does not depend on frame
 * rate.
 */
#include "framework/utility/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vandrel::Utility {

void SimpleRotator::Update() {
  transform()->Rotate(rotationSpeed * engine::Time::deltaTime(), engine::Space::Self);
}

}  // namespace Vandrel::Utility
