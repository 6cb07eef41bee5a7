#include "engine/input/ColliderPointer.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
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

// Whether any component of the object, enabled or not, defines a pointer call.
bool TakesPresses(const GameObject* object) {
  if (!object) return false;
  for (const auto& part : object->components()) {
    if (part->alive() && (part->type().callbacks & kCallsPointer)) return true;
  }
  return false;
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
  pressed_ = Target(ray);
  SendToAll(pressed_.get(), "OnMouseDown", &Component::OnMouseDown);
}

GameObject* ColliderPointer::Target(const Ray& ray) {
  const std::vector<RaycastHit> hits = world_.Service<PhysicsWorld>().RaycastAll(
      ray.origin, ray.direction, Mathf::Infinity, Physics::DefaultRaycastLayers,
      QueryTriggerInteraction::Collide);
  // Up to the first solid collider, the deepest object that takes presses wins: a trigger
  // volume around a thing (a port's water, a deck's volume, a start line) gives way to the
  // thing inside it, and a volume that is a thing's own body while it moves (a driving car)
  // takes the press meant for it. Volumes of objects that take no presses are looked through.
  GameObject* taker = nullptr;
  for (const RaycastHit& hit : hits) {
    GameObject* object = hit.gameObject();
    if (TakesPresses(object)) taker = object;
    if (!hit.collider->isTrigger) return taker ? taker : object;
  }
  return taker;
}

}  // namespace engine
