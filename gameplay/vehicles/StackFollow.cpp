/*
 * Copies the target's pose; without a target, the object is left alone.
 */
#include "gameplay/vehicles/StackFollow.h"

void StackFollow::Update() {
  if (stackpos) transform()->SetPositionAndRotation(stackpos->position(), stackpos->rotation());
}
