/*
 * Covers a fixed share of the remaining distance per step: at 0.125, a gap of 8 units shrinks to
 * 7.
 */
#include "gameplay/scenery/CameraController.h"

#include <algorithm>

void CameraController::FixedUpdate() {
  if (!target) return;
  engine::Transform* self = transform();
  const engine::Vector3 wanted = target->position() + offset;
  const float share = std::clamp(smoothSpeed, 0.0f, 1.0f);
  self->SetPosition(self->position() + (wanted - self->position()) * share);
  self->LookAt(*target);
}
