/*
 * Gathers a world's current state into one JSON value and writes it to a file as text. StateDump
 * builds the value afresh on each call from the world's clocks, scenes, objects and buttons, from
 * the saved preferences and from the currency balances. ReportObjects makes one pass over the
 * objects, in which components add their own state to the same value. Positions on screen go
 * through ScreenJson, so objects and buttons share one pixel convention.
 */
#include "app/StateDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/ActiveButtons.h"
#include "engine/core/OutputFile.h"
#include "engine/core/StateReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/MainManager.h"
#include "framework/services/CurrencyManager.h"

namespace app {
namespace {

// A string preference returns before any parsing, so a stored "12" stays the text "12", while an
// int or float one becomes a JSON number.
nlohmann::json PrefValueJson(const engine::PrefEntry& entry) {
  if (entry.kind == engine::PrefKind::kString) return entry.value;
  double number = std::strtod(entry.value.c_str(), nullptr);
  // JSON has no infinity or NaN, so such a value keeps its stored text.
  if (!std::isfinite(number)) return entry.value;
  // The cast drops any fraction: "7.9" becomes 7.
  if (entry.kind == engine::PrefKind::kInt) return static_cast<long long>(number);
  return number;
}

// [x, y] in window pixels from the top left, or null off the screen or without a camera.
nlohmann::json ScreenJson(bool onScreen, engine::Vector2 fromBottomLeft) {
  if (!onScreen) return nullptr;
  const float height = static_cast<float>(engine::Screen::height());
  // Flips y, which is measured up from the bottom: on a screen 960 high, y = 900 becomes 60.
  return nlohmann::json::array({fromBottomLeft.x, height - fromBottomLeft.y});
}

nlohmann::json WorldScreenJson(const engine::Vector3& world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vector3 seen = camera->WorldToScreenPoint(world);
  // A point behind the camera can still project inside the window, so depth is tested too; the
  // window's edges count as on screen.
  const bool onScreen = seen.z > 0 && seen.x >= 0 && seen.y >= 0 &&
                        seen.x <= static_cast<float>(engine::Screen::width()) &&
                        seen.y <= static_cast<float>(engine::Screen::height());
  return ScreenJson(onScreen, engine::Vector2(seen.x, seen.y));
}

bool Listed(const engine::GameObject& object) {
  return object.CompareTag("Car") || object.CompareTag("Ship") || object.CompareTag("Grid");
}

// "objects" for the tagged objects, then whatever every component reports.
void ReportObjects(const engine::World& world, nlohmann::json& dump) {
  // Set before the pass so that the three keys exist even when no component reports anything.
  dump["objects"] = nlohmann::json::array();
  dump["ports"] = nlohmann::json::array();
  dump["camera"] = nullptr;
  world.ForEachObject([&](engine::GameObject& object) {
    nlohmann::json* entry = nullptr;
    if (Listed(object)) {
      const engine::Vector3 at = object.transform()->position();
      dump["objects"].push_back({{"name", object.name()},
                                 {"tag", object.tag()},
                                 {"position", engine::StateReport::Position(at)},
                                 {"screen", WorldScreenJson(at)},
                                 {"active", object.activeInHierarchy()}});
      // Taken anew for each object, because a later push_back may move the array's elements and
      // leave an older pointer dangling.
      entry = &dump["objects"].back();
    }
    // Components of an unlisted object report as well, with a null entry, and can still add to the
    // dump as a whole.
    engine::StateReport report(dump, entry, WorldScreenJson);
    const auto& parts = object.components();
    for (size_t i = 0; i < parts.size(); ++i) {
      engine::Component* part = parts[i].get();
      if (!part->alive()) continue;
      engine::World::SafeCall("ReportState", part, [part, &report] { part->ReportState(report); });
    }
  });
}

nlohmann::json Buttons(const engine::World& world) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const ActiveButton& button : ActiveButtons(world)) {
    // A button off the screen stays in the list, with null as its position.
    buttons.push_back(
        {{"name", button.name}, {"screen", ScreenJson(button.onScreen, button.pixels)}});
  }
  return buttons;
}

// The balance of currency i at index i.
nlohmann::json Currencies(const engine::World& world) {
  nlohmann::json balances = nlohmann::json::array();
  const auto* hub = world.FindObjectOfType<Vandrel::Managers::MainManager>(true);
  const Vandrel::Managers::CurrencyManager* wallet = hub ? hub->currencyManager.get() : nullptr;
  // Without a hub or its currency manager the result is an empty array, not null.
  if (!wallet) return balances;
  for (const auto& currency : wallet->currencies) balances.push_back(currency.currencyAmount);
  return balances;
}

}  // namespace

nlohmann::json StateDump(const engine::World& world) {
  nlohmann::json dump;
  dump["frames"] = world.clocks().frameCount;
  dump["gameTime"] = world.clocks().time;
  dump["unscaledTime"] = world.clocks().unscaledTime;
  // Starts as an object because a default json value is null, which is what an empty set of
  // preferences would otherwise show.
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
  ReportObjects(world, dump);
  dump["buttons"] = Buttons(world);
  dump["currencies"] = Currencies(world);
  return dump;
}

bool WriteStateDump(const engine::World& world, const std::string& path, std::string& error) {
  const nlohmann::json dump = StateDump(world);
  // Indents by two spaces and leaves UTF-8 unescaped; invalid bytes in a name or preference become
  // U+FFFD, where the default handler would throw.
  std::string text = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string why;
  if (engine::OutputFile::WriteAll(path, text, why)) return true;
  // Reached only on failure, so `error` keeps its earlier content after a successful write.
  error = "cannot write the state dump " + why;
  return false;
}

}  // namespace app
