#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// One fixed step per frame keeps physics tests exact.
constexpr double kStep = 0.02;

// A named object at a world position with a box collider of the given size.
inline BoxCollider* MakeBox(World& world, const std::string& name, const Vector3& position,
                            const Vector3& size = Vector3::one()) {
  GameObject* object = world.CreateObject(name);
  object->transform()->SetPosition(position);
  auto* box = object->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

inline SphereCollider* MakeSphere(World& world, const std::string& name, const Vector3& position,
                                  float radius) {
  GameObject* object = world.CreateObject(name);
  object->transform()->SetPosition(position);
  auto* sphere = object->AddComponent<SphereCollider>();
  sphere->radius = radius;
  return sphere;
}

}  // namespace engine
