/*
 * Creates scene objects and attaches components, leaving activation to the World. Both ways of
 * adding a component end in Attach, which sets the back links before the component is activated.
 * Hierarchy queries go through the Transform and map its results back to objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) {
  SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  World* world = World::Current();
  if (!world) {
    Debug::Log("No world is running: cannot create object " + name);
    return nullptr;
  }
  return world->CreateObject(std::move(name));
}

void GameObject::SetLayer(int layer) {
  // An out-of-range layer leaves the old one in place: 31 is accepted, 32 is logged and ignored.
  if (layer < 0 || layer > 31) {
    Debug::Log("Layer " + std::to_string(layer) + " of " + name() + " is outside 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  world_->SetObjectActive(this, active);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    Debug::Log("Component type " + type.name + " cannot be added to " + name());
    return nullptr;
  }
  return Attach(type.create(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component* attached = component.get();
  attached->type_ = &type;
  attached->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an object that is not live, active and alive the component is only stored. Activation comes
  // last so that callbacks find its type, owner and list entry set.
  if (live_ && activeInHierarchy_ && alive()) world_->ActivateComponent(attached);
  return attached;
}

int GameObject::childCount() const {
  return transform_->childCount();
}

GameObject* GameObject::child(int index) const {
  Transform* child = transform_->GetChild(index);
  return child ? child->gameObject() : nullptr;
}

GameObject* GameObject::parentObject() const {
  Transform* parent = transform_->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine
