#pragma once

#include <functional>
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace engine {

class InputState;
class World;

// Pointer presses on colliders: a press goes to the object under the pointer (through
// PointerRays, i.e. the main camera) as OnMouseDown. Along the ray up to the nearest solid
// collider, the last object met that takes presses (a component of its type defines a
// pointer call) wins, its collider solid or a trigger; when none does, the solid one gets
// the press. Trigger volumes of objects that take no presses never get one. While the
// button is held that object gets OnMouseDrag every frame, and on release OnMouseUp. The calls
// reach every component of the object, disabled ones too. A press the blocker claims (one
// the UI takes, see CanvasSystem) reaches no collider.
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
  // The object a press along the ray goes to, or nullptr.
  GameObject* Target(const Ray& ray);

  World& world_;
  Handle<GameObject> pressed_;
  Blocker blocker_;
};

}  // namespace engine
