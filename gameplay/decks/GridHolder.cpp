/*
 * Reacts to the level's grid check by counting the deck's filled cells and switching HUD objects
 * to match. Start subscribes CheckGrids, which reads the zoom state, then asks isFull and
 * isAlmostFull, both built on FilledCount. The deck keeps no state of its own beyond its cell
 * list, so every check counts afresh.
 */
#include "gameplay/decks/GridHolder.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/decks/Grid.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Menu::GamePanel;

// Switches a HUD object, when the HUD has it.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GridHolder::Start() {
  if (auto* bus = MainManager::Bus("GridHolder")) {
    bus->Register(EventTypes::CheckGrids, EventHandler::Of(this, &GridHolder::CheckGrids), true);
  }
}

bool GridHolder::isFull() const {
  return FilledCount() >= static_cast<int>(gridHolder.size());
}

bool GridHolder::isAlmostFull() const {
  // With 9 cells, 4 filled are enough; a single cell gives a threshold of 0 and passes even when
  // free.
  return FilledCount() >= static_cast<int>(gridHolder.size()) / 2;
}

void GridHolder::CheckGrids(const engine::EventArgsPtr& args) {
  MainManager* hub = MainManager::Instance();
  if (!hub) return;
  const bool zoomedIn = hub->gameManager && hub->gameManager->ZoomInState;
  GamePanel* hud = hub->menuManager ? hub->menuManager->GamePanel() : nullptr;
  if (!hud) return;
  // Tested before the half-full case, which a full deck would also meet.
  if (zoomedIn && isFull()) {
    Show(hud->ZoomOutButton, false);
    Show(hud->SparkleRoute, false);
    Show(hud->handRoute, false);
    hud->ZoomOut();
    Show(hud->perfectFX, true);
  } else if (zoomedIn && isAlmostFull()) {
    // Leaves the hints as they stand, neither shown nor hidden.
    if (engine::PlayerPrefs::GetInt("RouteTut", 0) > 1) return;
    Show(hud->handRoute, true);
    Show(hud->SparkleRoute, true);
  } else {
    Show(hud->SparkleRoute, false);
    Show(hud->handRoute, false);
  }
}

int GridHolder::FilledCount() const {
  int filled = 0;
  for (const engine::Handle<Grid>& cell : gridHolder) {
    // An empty handle adds nothing here but still counts in the list's size, so such a deck cannot
    // be full.
    if (cell && cell->isFilled()) ++filled;
  }
  return filled;
}
