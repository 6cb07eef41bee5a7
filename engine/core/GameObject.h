#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class Scene;
class Transform;
class World;

// A scene object: a name, a tag, a layer, an active flag, a transform and an ordered list
// of components. Made by World::CreateObject (or GameObject::Create in the active scene).
class GameObject : public Object {
 public:
  ~GameObject() override;

  // Makes a live object in the current world's active scene.
  static GameObject* Create(std::string name = "GameObject");

  World& world() const { return *world_; }
  Transform* transform() const { return transform_; }
  // The scene this object belongs to (its root's scene).
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // The object's own active flag, and whether it and all its ancestors are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating or deactivating cascades enable and disable calls through the subtree.
  void SetActive(bool active);

  // Adds a component; on an active live object it gets its creation and enable calls now.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Adds a component of a registered type (the content loader's path); nullptr when the
  // type cannot be made.
  Component* AddComponent(const TypeInfo& type);

  // The first component of type T on this object, or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The first T on this object or its descendants, depth first; inactive objects are
  // skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The first T on this object or its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  // The components in order; the transform is always first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // False while the content loader is still wiring it: no callbacks have run yet.
  bool live() const { return live_; }

  // The hierarchy seen from the object: children in order and the parent object.
  int childCount() const;
  GameObject* child(int index) const;
  GameObject* parentObject() const;

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  World* world_;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = true;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  auto component = std::unique_ptr<Component>(new T(std::forward<Args>(args)...));
  return static_cast<T*>(Attach(std::move(component), TypeOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (!component->alive()) continue;
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (!component->alive()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (!component->alive()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) {
      found.push_back(match);
      if (firstOnly) return;
    }
  }
  for (int i = 0; i < childCount(); ++i) {
    child(i)->CollectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* at = this; at; at = at->parentObject()) {
    if (T* found = at->template GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
