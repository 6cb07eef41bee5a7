#include "app/StateDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/OutputFile.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {
namespace {

nlohmann::json PrefValueJson(const engine::PrefEntry& entry) {
  if (entry.kind == engine::PrefKind::kString) return entry.value;
  double number = std::strtod(entry.value.c_str(), nullptr);
  if (!std::isfinite(number)) return entry.value;
  if (entry.kind == engine::PrefKind::kInt) return static_cast<long long>(number);
  return number;
}

nlohmann::json TaggedObjects(const engine::World& world) {
  nlohmann::json objects = nlohmann::json::array();
  world.ForEachObject([&](engine::GameObject& object) {
    if (!object.CompareTag("Car") && !object.CompareTag("Ship")) return;
    engine::Vector3 at = object.transform()->position();
    objects.push_back({{"name", object.name()},
                       {"tag", object.tag()},
                       {"position", {at.x, at.y, at.z}},
                       {"active", object.activeInHierarchy()}});
  });
  return objects;
}

}  // namespace

bool WriteStateDump(const engine::World& world, const std::string& path, std::string& error) {
  nlohmann::json dump;
  dump["frames"] = world.clocks().frameCount;
  dump["gameTime"] = world.clocks().time;
  dump["unscaledTime"] = world.clocks().unscaledTime;
  nlohmann::json prefs = nlohmann::json::object();
  for (const engine::PrefEntry& entry : engine::PlayerPrefs::Dump()) {
    prefs[entry.key] = PrefValueJson(entry);
  }
  dump["prefs"] = prefs;
  nlohmann::json scenes = nlohmann::json::array();
  for (const engine::Scene* scene : world.scenes()) {
    if (scene->isLoaded()) scenes.push_back(scene->name());
  }
  dump["scenes"] = scenes;
  dump["objects"] = TaggedObjects(world);
  std::string text = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string why;
  if (engine::OutputFile::WriteAll(path, text, why)) return true;
  error = "cannot write the state dump " + why;
  return false;
}

}  // namespace app
