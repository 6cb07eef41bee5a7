/*
 * Makes copies of one authored subtree, either live in a scene or as a dormant copy for reading
 * data. Both ways go through Build, which creates the objects and wires their fields without
 * waking them. Place then names, positions and awakens its copy, while authored keeps its own on
 * the world's shelf and never awakens it.
 */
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

Prefab::~Prefab() {
  // The shelf copy belongs to this template and goes with it; the handle gives null if none was
  // built.
  if (GameObject* copy = authored_.get()) copy->world().DestroyImmediate(copy);
}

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

// Builds the template's objects, not live yet, into a scene or under a parent.
GameObject* Prefab::Build(Scene* scene, Transform* parent) const {
  ObjectBuilder builder(*database_, scene);
  database_->BeginBatch();
  GameObject* root = builder.BuildInstance(*this, parent, nullptr, nullptr);
  // Wiring is skipped when no root was built, yet the batch is still closed, with false.
  bool ok = root && builder.WireFields();
  database_->EndBatch(ok);
  if (!ok) {
    Content::ReportError(builder.error());
    builder.Discard();
    return nullptr;
  }
  return root;
}

GameObject* Prefab::authored() const {
  if (GameObject* built = authored_.get()) return built;
  if (!database_ || !alive()) {
    Debug::Log("Cannot read template " + name() + ": it is not loaded");
    return nullptr;
  }
  GameObject* root = Build(database_->world().shelf(), nullptr);
  // A failed build stores null here, so the next call tries again.
  authored_ = root;
  return root;
}

GameObject* Prefab::Place(Transform* parent, const Vector3* position,
                          const Quaternion* rotation) const {
  if (!database_ || !alive()) {
    Debug::Log("Cannot instantiate template " + name() + ": it is not loaded");
    return nullptr;
  }
  World& world = database_->world();
  Scene* scene = parent ? parent->gameObject()->scene() : world.activeScene();
  GameObject* root = Build(scene, parent);
  if (!root) return nullptr;
  root->SetName(root->name() + "(Clone)");
  // Moved before Awaken, so creation calls already see the final placement.
  if (position) root->transform()->SetPositionAndRotation(*position, *rotation);
  world.Awaken(root);
  return root;
}

}  // namespace engine
