#include "gameplay/vehicles/NewPathSystem.h"

#include <limits>

#include "gameplay/vehicles/LineFollower.h"

NewPathSystem::NewPathSystem() {
  // One shared do-nothing handler until someone listens for finished routes.
  static const auto kNothing = [](const std::vector<engine::Vector3>&) {};
  onnewpathcreat = kNothing;
}

void NewPathSystem::Awake() {}

void NewPathSystem::EnableDraw() {}

void NewPathSystem::Update() {}

void NewPathSystem::SetLastPos(int SizeZ) {}

float NewPathSystem::Distancetolastpiont(const engine::Vector3& point) const {
  return std::numeric_limits<float>::infinity();
}

void NewPathSystem::AddStufff() {
  if (onnewpathcreat) onnewpathcreat(pionts);
}
