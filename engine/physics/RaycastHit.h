#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where a ray met a collider. The pointers are valid for the frame of the query.
struct RaycastHit {
  Collider* collider = nullptr;  // the collider hit
  Vector3 point;                 // world point where the ray entered it
  Vector3 normal;                // outward surface normal there
  float distance = 0;            // from the ray's origin to the point

  // The hit collider's object and transform.
  GameObject* gameObject() const;
  Transform* transform() const;
  // The hit collider's attached rigid body, or nullptr.
  Rigidbody* rigidbody() const;
  // A component of the hit object, or nullptr.
  template <class T>
  T* GetComponent() const;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* RaycastHit::GetComponent() const {
  GameObject* object = gameObject();
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace engine
