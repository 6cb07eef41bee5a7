/*
 * Writes what components report into a JSON dump: fields of the object's own entry, new entries in
 * named lists, and top-level fields. It only refers to the dump and the entry, so both must
 * outlive it.
 */
#include "engine/core/StateReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

StateReport::StateReport(nlohmann::json& dump, nlohmann::json* entry, ScreenOf screenOf)
    : dump_(dump), entry_(entry), screenOf_(std::move(screenOf)) {}

void StateReport::Set(const std::string& key, nlohmann::json value) {
  if (entry_) (*entry_)[key] = std::move(value);
}

nlohmann::json& StateReport::AddEntry(const std::string& list, const GameObject& object) {
  nlohmann::json& entries = dump_[list];
  // A new key starts as null and becomes an array here; a value of another type is replaced.
  if (!entries.is_array()) entries = nlohmann::json::array();
  const Vector3 at = object.transform()->position();
  entries.push_back({{"name", object.name()}, {"position", Position(at)}, {"screen", Screen(at)}});
  // This refers into the array, so a later AddEntry to the same list may invalidate it.
  return entries.back();
}

void StateReport::SetTop(const std::string& key, nlohmann::json value) {
  dump_[key] = std::move(value);
}

nlohmann::json StateReport::Screen(const Vector3& world) const {
  return screenOf_ ? screenOf_(world) : nlohmann::json(nullptr);
}

nlohmann::json StateReport::Position(const Vector3& world) {
  return nlohmann::json::array({world.x, world.y, world.z});
}

}  // namespace engine
