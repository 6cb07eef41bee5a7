/*
 * Forwards the static physics calls to the PhysicsWorld service of whichever world is current,
 * looked up afresh on each call, so nothing is cached when the world changes. With no current
 * world, raycasts report a miss or an empty list, and changes are dropped. ScreenRay is the
 * exception: it goes to PointerRays and needs no world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerRays.h"

namespace engine {
namespace {

// Service returns a reference, so a null pointer stands for "no world" and callers must test it
// before use.
PhysicsWorld* Current() {
  World* world = World::Current();
  return world ? &world->Service<PhysicsWorld>() : nullptr;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = Current();
  // The hit moves behind the mask in this call. Without a world it is left untouched.
  return physics && physics->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // Throwaway result: the search for the nearest hit still runs in full.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld* physics = Current();
  if (!physics) return {};
  return physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::ScreenRay(Vector2 screenPixels, Ray& out) {
  return PointerRays::ScreenPointToRay(screenPixels, out);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* physics = Current()) physics->SyncTransforms();
}

Vector3 Physics::gravity() {
  PhysicsWorld* physics = Current();
  // Equals the starting gravity_ of a new PhysicsWorld.
  return physics ? physics->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& gravity) {
  if (PhysicsWorld* physics = Current()) physics->SetGravity(gravity);
}

}  // namespace engine
