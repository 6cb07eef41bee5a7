#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// What a component tells the program's state dump (its format is in the README), handed to
// Component::ReportState. The dump lists the objects tagged "Car", "Ship" or "Grid" in
// "objects"; a component of such an object adds its own fields to that entry ("state",
// "filled", "side", "port"), and any component may add an entry to a named top-level list
// ("ports") or set a top-level field ("camera").
class StateReport {
 public:
  // A world point as the dump writes screen points: [x, y] in window pixels from the top
  // left, or null when the point is off the screen or there is no camera.
  using ScreenOf = std::function<nlohmann::json(const Vector3& world)>;

  // A report into `dump` for the components of one object; `entry` is that object's entry
  // in "objects", or nullptr when it is not listed there.
  StateReport(nlohmann::json& dump, nlohmann::json* entry, ScreenOf screenOf);

  // Whether the reporting object has an entry in "objects".
  bool listed() const { return entry_ != nullptr; }
  // Sets a field of that entry; nothing for an object not listed.
  void Set(const std::string& key, nlohmann::json value);
  // Appends an entry for `object` to the top-level list `list` (made on first use), with
  // its "name", "position" and "screen" filled in; returns it for the component's own fields.
  nlohmann::json& AddEntry(const std::string& list, const GameObject& object);
  // Sets a top-level field of the dump.
  void SetTop(const std::string& key, nlohmann::json value);
  // A world point as the dump writes screen points (see ScreenOf).
  nlohmann::json Screen(const Vector3& world) const;
  // A world point as the dump writes positions: [x, y, z].
  static nlohmann::json Position(const Vector3& world);

 private:
  nlohmann::json& dump_;
  nlohmann::json* entry_;
  ScreenOf screenOf_;
};

}  // namespace engine
