/*
 * Gives each object a fresh id and its own life record, which the destructor empties for the
 * remaining handles.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

ObjectId NextId() {
  static ObjectId next = 0;
  // The first id is 1.
  return ++next;
}

}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::Object(const Object& other)
    : id_(NextId()), name_(other.name_), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::~Object() {
  life_->object = nullptr;
}

}  // namespace engine
