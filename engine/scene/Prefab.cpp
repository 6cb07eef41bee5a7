#include "engine/scene/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

Prefab::Prefab() = default;

Prefab::~Prefab() = default;

const ContentJson& Prefab::root() const {
  static const ContentJson kNone;
  return document_ ? *document_ : kNone;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
  return Place(parent, nullptr, nullptr);
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation,
                                Transform* parent) const {
  return Place(parent, &position, &rotation);
}

bool Prefab::Holds(const TypeInfo& type) const {
  for (const TypeInfo* held : componentTypes_) {
    if (held->IsA(type)) return true;
  }
  return false;
}

GameObject* Prefab::Place(Transform* parent, const Vector3* position,
                          const Quaternion* rotation) const {
  if (!database_ || !alive()) {
    Debug::Log("Cannot instantiate template " + name() + ": it is not loaded");
    return nullptr;
  }
  World& world = database_->world();
  Scene* scene = parent ? parent->gameObject()->scene() : world.activeScene();
  ObjectBuilder builder(*database_, scene);
  database_->BeginBatch();
  GameObject* root = builder.BuildInstance(*this, parent, nullptr, nullptr);
  bool ok = root && builder.WireFields();
  database_->EndBatch(ok);
  if (!ok) {
    Content::ReportError(builder.error());
    builder.Discard();
    return nullptr;
  }
  root->SetName(root->name() + "(Clone)");
  if (position) root->transform()->SetPositionAndRotation(*position, *rotation);
  world.Awaken(root);
  return root;
}

}  // namespace engine
