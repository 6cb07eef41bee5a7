#include "gameplay/ferries/ShipDrawer.h"

#include <limits>

#include "gameplay/ferries/ShipFollower.h"

ShipDrawer::ShipDrawer() {
  // One shared do-nothing handler until someone listens for finished routes.
  static const auto kNothing = [](const std::vector<engine::Vector3>&) {};
  onnewpathcreat = kNothing;
}

void ShipDrawer::Awake() {}

void ShipDrawer::EnableDraw() {}

void ShipDrawer::Update() {}

float ShipDrawer::Distancetolastpiont(const engine::Vector3& point) const {
  return std::numeric_limits<float>::infinity();
}

void ShipDrawer::AddStufff() {
  if (onnewpathcreat) onnewpathcreat(pionts);
}
