#include "gameplay/ferries/ShipFollower.h"

#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipDrawer.h"

ShipFollower::ShipFollower() = default;

void ShipFollower::Start() {}

void ShipFollower::OnDestroy() {}

void ShipFollower::OnMouseDown() {}

void ShipFollower::Update() {}

void ShipFollower::StartMovement() {}

void ShipFollower::CleanLines() {}

void ShipFollower::Test(float delay) {}

void ShipFollower::CheckDrawing(float delay) {}

engine::Vector3 ShipFollower::Current(int index) const {
  return wayPoints[index];
}

engine::Vector3 ShipFollower::Prevoius(int index) const {
  return engine::Vector3();
}

engine::Vector3 ShipFollower::Next(int index) const {
  return engine::Vector3();
}

std::vector<engine::Vector3> ShipFollower::SplitVertex(int numSplit) {
  return {};
}

void ShipFollower::TryIt() {}

void ShipFollower::IncreaseIndex() {}
