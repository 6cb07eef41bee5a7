#pragma once

#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class World;

// Turns the pointer into UI events, at the frame's Input phase right after the pointer
// state for the frame is applied (so UI callbacks run before any Update). A press goes to
// the topmost raycast target under the pointer: the nearest object from it up the
// hierarchy with a pointer-down handler receives OnPointerDown (or, with none, the nearest
// click handler is pressed). That object captures the pointer: drags (IDragHandler, found
// the same way) and the release (OnPointerUp) go to it wherever the pointer is, and
// OnPointerClick follows when the release is over the same click handler. Canvas groups
// that do not block raycasts let the pointer through; non-interactable groups are honoured
// by the controls themselves.
class EventSystem : public WorldService {
 public:
  // Hooks Process into the Input phase, after the pointer state is applied.
  explicit EventSystem(World& world);

  // The current world's event system (made on first use), or nullptr without a world.
  static EventSystem* current();

  // The objects of the raycast targets under a screen point, topmost first.
  std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  // True when the pointer is over any raycast target.
  bool IsPointerOverGameObject();
  // The object holding the present press, or nullptr.
  GameObject* pressedObject() const { return data_.pointerPress.get(); }

  // Runs one frame of pointer events (the Input hook calls this).
  void Process();

 private:
  void Press();
  void Drag();
  void Release();
  GameObject* TopTarget(Vector2 screenPoint);

  World& world_;
  FrameHook hook_;
  PointerEventData data_;
  Vector2 lastPosition_;
  bool pressed_ = false;
  std::vector<Graphic*> hits_;
};

}  // namespace engine
