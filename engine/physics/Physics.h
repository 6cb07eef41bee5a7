#pragma once

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Physics queries on the current world (see PhysicsWorld for when moved colliders are seen).
// Trigger colliders are hit only when a query passes QueryTriggerInteraction::Collide; a
// collider that contains the ray's origin is never hit.
class Physics {
 public:
  // Every layer but "Ignore Raycast" (layer 2): what raycasts see unless told otherwise.
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  // Every layer.
  static constexpr int AllLayers = ~0;

  // The nearest collider along a ray within maxDistance on the mask's layers.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Whether anything is hit, without the details.
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // The world ray through a screen point (pixels, origin bottom left), from the installed
  // pointer-ray provider (the main camera); false when there is none.
  static bool ScreenRay(Vector2 screenPixels, Ray& out);
  // Brings every collider up to date with its transform now instead of at the next step.
  static void SyncTransforms();
  // Gravity on rigid bodies of the current world.
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
};

}  // namespace engine
