/*
 * Applies queued input once per frame, in the order it was queued, and then lets collider presses
 * react to the result. The one-frame flags and sets are rebuilt each time, while held, keysHeld
 * and pointer carry over.
 */
#include "engine/input/InputState.h"

#include "engine/core/World.h"
#include "engine/input/ColliderPointer.h"

namespace engine {

InputState::InputState(World& world)
    : world_(world), hook_(world, FramePhase::Input, HookOrder::kInputState, [this] {
        BeginFrame();
        // Collider presses must see this frame's pointer, so they follow at once.
        world_.Service<ColliderPointer>().Dispatch(*this);
      }) {}

void InputState::BeginFrame() {
  pressedThisFrame = false;
  releasedThisFrame = false;
  keysDown.clear();
  keysUp.clear();
  // The loop walks a separate list, so queued_ is free to take new events for the next frame.
  applying_.swap(queued_);
  for (const InputEvent& event : applying_) Apply(event);
  applying_.clear();
}

void InputState::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      pointer = event.position;
      // Down and up in one batch leave both flags true and held false, so a quick tap is not lost.
      if (!held) pressedThisFrame = true;
      held = true;
      break;
    case InputEvent::Kind::PointerMove:
      pointer = event.position;
      break;
    case InputEvent::Kind::PointerUp:
      pointer = event.position;
      if (held) releasedThisFrame = true;
      held = false;
      break;
    case InputEvent::Kind::KeyDown:
      if (keysHeld.insert(event.key).second) keysDown.insert(event.key);
      break;
    case InputEvent::Kind::KeyUp:
      if (keysHeld.erase(event.key) > 0) keysUp.insert(event.key);
      break;
  }
}

}  // namespace engine
