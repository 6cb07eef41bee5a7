#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Unique id of an object for the whole run; ids are never reused.
using ObjectId = std::uint64_t;

// Shared by an object and every handle to it; cleared when the object is destroyed, so
// handles read empty from then on even while the memory is still waiting to be freed.
struct ObjectLife {
  Object* object = nullptr;
};

// Base of everything the game can point at: scene objects, components and data assets.
class Object {
 public:
  Object();
  // A copy is a new object: a new id and a new life, the same name.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Never-reused id of this object.
  ObjectId id() const { return id_; }
  // False once the object has been destroyed (its memory may not be freed yet).
  bool alive() const { return life_->object != nullptr; }
  // The object's name as authored or set at run time.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The shared life record that handles watch.
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 protected:
  friend class World;
  // Makes every handle to this object read empty.
  void MarkDead() { life_->object = nullptr; }

 private:
  ObjectId id_;
  std::string name_;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
