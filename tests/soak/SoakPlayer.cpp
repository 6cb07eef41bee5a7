#include "SoakPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/StateDump.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace soak {
namespace {

using engine::Vector3;

// The rig's cameras: the map (at the start and afterwards), and the close-ups of a ferry.
constexpr int kMaps[] = {0, 1};
constexpr int kCloseUps[] = {3, 6, 7, 8};
// The ferries' decks ride this high above the water's route plane.
constexpr float kRoutePlane = -0.7f;
// From a ferry's middle to the end of its deck.
constexpr float kDeckEnd = 2.2f;

Vector3 PositionOf(const nlohmann::json& entry) {
  const nlohmann::json& at = entry["position"];
  return Vector3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>());
}

bool Shown(const nlohmann::json& entry) {
  return entry.value("active", true) && entry.contains("screen") && !entry["screen"].is_null();
}

// The objects of a tag that are on the screen and pass `keep`.
std::vector<nlohmann::json> Shown(const nlohmann::json& dump, const std::string& tag,
                                  const std::function<bool(const nlohmann::json&)>& keep) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& entry : dump["objects"]) {
    if (entry["tag"] == tag && Shown(entry) && keep(entry)) found.push_back(entry);
  }
  return found;
}

// Toward the water from a bank: up the map from the bottom bank, down it from the top one.
float Across(const nlohmann::json& entry) {
  return entry.value("side", "DownSide") == "UpSide" ? -1.0f : 1.0f;
}

bool Starts(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

SoakPlayer::SoakPlayer(engine::World& world, unsigned seed, std::function<void()> step)
    : world_(world), random_(seed), step_(std::move(step)) {}

void SoakPlayer::Turn() {
  const nlohmann::json dump = app::StateDump(world_);
  if (!AnswerPanel(dump)) {
    const int camera = dump["camera"].is_number() ? dump["camera"].get<int>() : -1;
    if (std::find(std::begin(kCloseUps), std::end(kCloseUps), camera) != std::end(kCloseUps)) {
      InCloseUp(dump);
    } else if (std::find(std::begin(kMaps), std::end(kMaps), camera) != std::end(kMaps)) {
      OnMap(dump);
    } else {
      ++moves_.waits;
    }
  }
  Wait(std::uniform_real_distribution<double>(0.2, 1.2)(random_));
}

void SoakPlayer::InCloseUp(const nlohmann::json& dump) {
  const double move = std::uniform_real_distribution<double>(0, 1)(random_);
  if (move < 0.75) {
    if (DragCar(dump)) return;
  } else if (move < 0.95) {
    if (TapButton(dump, [](const std::string& name) { return name == "ZoomOutButton"; })) {
      ++moves_.zoomOuts;
      return;
    }
  }
  ++moves_.waits;
}

void SoakPlayer::OnMap(const nlohmann::json& dump) {
  const double move = std::uniform_real_distribution<double>(0, 1)(random_);
  if (move < 0.45) {
    if (TapButton(dump, [](const std::string& name) { return name == "Zoom"; })) {
      ++moves_.zooms;
      return;
    }
  } else if (move < 0.85) {
    if (DragFerry(dump)) return;
  } else if (TapButton(dump, [](const std::string& name) {
               return Starts(name, "Open Port") || Starts(name, "Buy Ferry") ||
                      Starts(name, "Upgrade");
             })) {
    ++moves_.purchaseTaps;
    return;
  }
  ++moves_.waits;
}

// A purchase panel is open: buy or close it; the new car type's panel: dismiss it.
bool SoakPlayer::AnswerPanel(const nlohmann::json& dump) {
  auto named = [](const char* wanted) {
    return [wanted](const std::string& name) { return name == wanted; };
  };
  if (TapButton(dump, named("NewCarPanel"))) return true;
  if (Chance(0.7) && TapButton(dump, named("Buy"))) {
    ++moves_.purchases;
    return true;
  }
  return TapButton(dump, named("Close"));
}

// A car on the screen, pressed where it stands and drawn over the bank's edge onto a free
// deck cell on the screen. Any car will do: one still on its way up the line does not
// answer the press, as in the game.
bool SoakPlayer::DragCar(const nlohmann::json& dump) {
  const auto cars = Shown(dump, "Car", [](const nlohmann::json&) { return true; });
  const auto cells =
      Shown(dump, "Grid", [](const nlohmann::json& cell) { return !cell.value("filled", true); });
  if (cars.empty() || cells.empty()) return false;
  const nlohmann::json& car = Pick(cars);
  const Vector3 from = PositionOf(car) + Vector3(0, 0.4f, 0);
  const Vector3 cell = PositionOf(Pick(cells));
  const float across = Across(car);
  const Vector3 end(cell.x + Jitter(0.3f), cell.y, cell.z + Jitter(0.3f));
  Trace("drags " + car["name"].get<std::string>() + " at " + car["position"].dump() + " to " +
        end.ToString());
  Drag({from, Vector3(from.x + Jitter(0.3f), 0, from.z + across * 0.8f),
        Vector3(end.x + Jitter(0.3f), 0, end.z - across * 1.2f), end},
       std::uniform_int_distribution<int>(6, 14)(random_));
  ++moves_.carDrags;
  return true;
}

// A docked ferry that may sail, pressed somewhere on it (it may lie turned) and drawn across
// the water to an open port of the other bank.
bool SoakPlayer::DragFerry(const nlohmann::json& dump) {
  const auto ferries = Shown(dump, "Ship", [](const nlohmann::json& ship) {
    return ship.value("state", "") == "CanMove" && ship.contains("port") && !ship["port"].is_null();
  });
  if (ferries.empty()) return false;
  const nlohmann::json& ferry = Pick(ferries);
  const Vector3 ship = PositionOf(ferry);
  std::vector<nlohmann::json> ports;
  for (const nlohmann::json& port : dump["ports"]) {
    if (port.value("open", false) && PositionOf(port).z * ship.z < 0) ports.push_back(port);
  }
  if (ports.empty()) return false;
  const Vector3 port = PositionOf(Pick(ports));
  const float across = port.z > ship.z ? 1.0f : -1.0f;
  const float angle = std::uniform_real_distribution<float>(0, 6.2831853f)(random_);
  const float reach = std::uniform_real_distribution<float>(1.2f, kDeckEnd)(random_);
  const Vector3 start = ship + Vector3(reach * std::cos(angle), 0.5f, reach * std::sin(angle));
  const Vector3 end(port.x + Jitter(0.6f), kRoutePlane, port.z + across * (1.0f + Jitter(0.3f)));
  Trace("drags " + ferry["name"].get<std::string>() + " at " + ferry["position"].dump() + " from " +
        start.ToString() + " to " + end.ToString());
  Drag({start, Vector3(start.x, kRoutePlane, start.z + across * 3),
        Vector3(end.x + Jitter(0.5f), kRoutePlane, (ship.z + port.z) / 2 + Jitter(1.0f)), end},
       std::uniform_int_distribution<int>(6, 12)(random_));
  ++moves_.ferryDrags;
  return true;
}

bool SoakPlayer::TapButton(const nlohmann::json& dump,
                           const std::function<bool(const std::string&)>& which) {
  std::vector<std::pair<std::string, engine::Vector2>> found;
  for (const nlohmann::json& button : dump["buttons"]) {
    const std::string name = button["name"].get<std::string>();
    if (button["screen"].is_null() || !which(name)) continue;
    const float height = static_cast<float>(engine::Screen::height());
    found.emplace_back(name, engine::Vector2(button["screen"][0].get<float>(),
                                             height - button["screen"][1].get<float>()));
  }
  if (found.empty()) return false;
  const auto& [name, at] = Pick(found);
  Trace("taps " + name + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
  Tap(at);
  return true;
}

void SoakPlayer::Trace(const std::string& move) const {
  if (trace_) std::printf("%8.2f s: %s\n", world_.clocks().time, move.c_str());
}

void SoakPlayer::Wait(double seconds) {
  const double until = world_.clocks().unscaledTime + seconds;
  while (world_.clocks().unscaledTime < until) step_();
}

void SoakPlayer::Tap(engine::Vector2 pixels) {
  engine::Input::QueuePointerDown(pixels);
  step_();
  engine::Input::QueuePointerUp(pixels);
  step_();
}

// Presses at the first point, slides through the others a frame at a time and lifts at the
// last, each point seen where the camera shows it at that frame.
void SoakPlayer::Drag(const std::vector<Vector3>& through, int steps) {
  Vector3 at = through[0];
  engine::Input::QueuePointerDown(Seen(at));
  step_();
  for (size_t n = 1; n < through.size(); ++n) {
    const Vector3 from = at;
    for (int i = 1; i <= steps; ++i) {
      at = Vector3::Lerp(from, through[n], static_cast<float>(i) / steps);
      engine::Input::QueuePointerMove(Seen(at));
      step_();
    }
  }
  engine::Input::QueuePointerUp(Seen(at));
  step_();
}

engine::Vector2 SoakPlayer::Seen(const Vector3& point) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vector2(0, 0);
  const Vector3 screen = camera->WorldToScreenPoint(point);
  return engine::Vector2(screen.x, screen.y);
}

float SoakPlayer::Jitter(float size) {
  return std::uniform_real_distribution<float>(-size, size)(random_);
}

bool SoakPlayer::Chance(double p) {
  return std::bernoulli_distribution(p)(random_);
}

template <class T>
const T& SoakPlayer::Pick(const std::vector<T>& among) {
  return among[std::uniform_int_distribution<size_t>(0, among.size() - 1)(random_)];
}

}  // namespace soak
