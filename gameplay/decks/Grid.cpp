#include "gameplay/decks/Grid.h"

#include "engine/core/StateReport.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Events::EventRunner;

// How long after a fill the decks look at their cells, in real seconds.
constexpr float kCheckDelay = 1.0f;

}  // namespace

void Grid::Awake() {
  meshRenderer = GetComponent<engine::MeshRenderer>();
}

void Grid::Start() {
  if (auto* bus = MainManager::Bus("Grid")) {
    bus->Register(EventTypes::ZoomOutMap, EventHandler::Of(this, &Grid::ZoomOut), true);
    bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &Grid::ZoomIn), true);
  }
}

void Grid::OnDestroy() {
  // Looked up without making a hub: a cell may go with the whole world.
  MainManager* hub = gameObject()->world().FindObjectOfType<MainManager>(true);
  if (!hub || !hub->eventManager) return;
  hub->eventManager->Unregister(EventTypes::ZoomOutMap, EventHandler::Of(this, &Grid::ZoomOut));
  hub->eventManager->Unregister(EventTypes::ZoomToShip, EventHandler::Of(this, &Grid::ZoomIn));
}

void Grid::ReportState(engine::StateReport& report) {
  report.Set("filled", filled);
}

void Grid::Fill() {
  ShowLook(Paint);
  filled = true;
  // The check is the level's, not the cell's: it comes even if the cell is gone by then.
  engine::Tweens::DelayedCall(kCheckDelay, [] { EventRunner::CheckGrid(); });
}

void Grid::UnFill() {
  ShowLook(DefaultMaterials);
  filled = false;
}

void Grid::ZoomIn(const engine::EventArgsPtr& args) {
  if (filled) ShowLook(Paint);
}

void Grid::ZoomOut(const engine::EventArgsPtr& args) {
  if (filled) ShowLook(DefaultMaterials);
}

void Grid::ShowLook(const std::vector<std::shared_ptr<engine::Material>>& materials) {
  if (meshRenderer) meshRenderer->SetMaterials(materials);
}
