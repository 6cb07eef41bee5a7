#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include <functional>

namespace engine {

class InputState;
class World;

// Pointer presses on colliders: a press goes to the nearest solid collider under the
// pointer (through PointerRays, i.e. the main camera) as OnMouseDown; while the button is
// held that object gets OnMouseDrag every frame, and on release OnMouseUp. The calls reach
// every component of the object, disabled ones too. Screen UI does not affect them; a press
// the blocker claims (the world-space UI in front of the colliders) reaches no collider.
// InputState runs it at the Input phase, right after the frame's events are applied.
class ColliderPointer : public WorldService {
 public:
  explicit ColliderPointer(World& world);

  // Sends this frame's press, drag and release calls for the applied pointer state.
  void Dispatch(const InputState& state);
  // The object that took the current press, or nullptr.
  GameObject* pressedObject() const { return pressed_.get(); }
  // Decides for a press at a screen point (pixels from the bottom left) whether something
  // in front of the colliders takes it; empty to let every press through.
  using Blocker = std::function<bool(Vector2 screenPixels)>;
  void SetBlocker(Blocker blocker) { blocker_ = std::move(blocker); }

 private:
  void Press(const InputState& state);

  World& world_;
  Handle<GameObject> pressed_;
  Blocker blocker_;
};

}  // namespace engine
