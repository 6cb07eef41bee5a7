#include "engine/input/ColliderPointer.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerRays.h"

namespace engine {
namespace {

// Calls a pointer callback on every component of the object, enabled or not.
void SendToAll(GameObject* object, const char* what, void (Component::*call)()) {
  if (!object) return;
  const auto& parts = object->components();
  for (size_t i = 0; i < parts.size() && object->alive(); ++i) {
    Component* part = parts[i].get();
    if (!part->alive()) continue;
    World::SafeCall(what, part, [part, call] { (part->*call)(); });
  }
}

}  // namespace

ColliderPointer::ColliderPointer(World& world) : world_(world) {}

void ColliderPointer::Dispatch(const InputState& state) {
  if (state.pressedThisFrame) {
    Press(state);
  } else if (state.held) {
    SendToAll(pressed_.get(), "OnMouseDrag", &Component::OnMouseDrag);
  }
  if (state.releasedThisFrame) {
    GameObject* released = pressed_.get();
    pressed_.reset();
    SendToAll(released, "OnMouseUp", &Component::OnMouseUp);
  }
}

void ColliderPointer::Press(const InputState& state) {
  pressed_.reset();
  if (blocker_ && blocker_(state.pointer)) return;
  Ray ray;
  if (!PointerRays::ScreenPointToRay(state.pointer, ray)) return;
  RaycastHit hit;
  if (!world_.Service<PhysicsWorld>().Raycast(ray.origin, ray.direction, Mathf::Infinity,
                                              Physics::DefaultRaycastLayers, hit)) {
    return;
  }
  pressed_ = hit.gameObject();
  SendToAll(pressed_.get(), "OnMouseDown", &Component::OnMouseDown);
}

}  // namespace engine
