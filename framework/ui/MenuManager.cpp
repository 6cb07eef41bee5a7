/*
 * Switches the menu panels in step with the level events. A result waits out its delay before it
 * replaces the HUD, and a reload cancels that wait and brings the HUD back through
 * PostLevelRestart. youWin and gameOver admit one result between two LevelStart events, while
 * resultPending_ tells whether resultDelayId_ still names a waiting delay. Initialize must run
 * first, as it prepares the panels and registers the handlers.
 */
#include "framework/ui/MenuManager.h"

#include "framework/ui/SettingsPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/utility/Delayer.h"

namespace Vandrel::Managers {
namespace {

using Events::EventHandler;

// Real seconds between the start of a reload and the swap back to the HUD.
constexpr float kPanelSwapDelay = 0.5f;

// Runs a panel's Initialize, or logs the missing reference.
void InitializePanel(Menu::PanelManager* panel, const char* field) {
  // A missing panel is logged and passed over, so the others are still initialised.
  if (panel) {
    panel->Initialize();
  } else {
    engine::Debug::Log(std::string("MenuManager.Initialize: ") + field + " is not set");
  }
}

// Switches the object of the hub's input manager on or off.
void SetInputActive(bool active) {
  MainManager* hub = MainManager::Instance();
  if (hub && hub->inputManager) hub->inputManager->gameObject()->SetActive(active);
}

}  // namespace

// Empty until it is set; calling an empty std::function throws, so ShouldHide tests it first.
std::function<bool(const engine::Handle<ShipFollower>&)> MenuManager::isShipMoving;

void MenuManager::Initialize() {
  // A second run would initialise the panels and register the handlers twice.
  if (isInitialized) return;
  InitializePanel(gamePanel.get(), "gamePanel");
  InitializePanel(tutorialPanel.get(), "tutorialPanel");
  // The settings panel lives in a template of its own beside the menu canvas, which content
  // cannot point into; the menu takes the one loaded when none is set.
  if (!settingsPanel) settingsPanel = gameObject()->world().FindObjectOfType<SettingsPanel>(true);
  InitializePanel(settingsPanel.get(), "settingsPanel");
  InitializePanel(failPanel.get(), "failPanel");
  InitializePanel(successPanel.get(), "successPanel");
  InitializePanel(loadingPanel.get(), "loadingPanel");
  // Comes after the panels' own Initialize, so the HUD's handlers for LevelLoaded, LevelRestart
  // and LevelFinish are registered before the menu's.
  if (EventManager* bus = MainManager::Bus("MenuManager.Initialize")) {
    bus->Register(EventTypes::LevelStart, EventHandler::Of(this, &MenuManager::LevelStart), false);
    bus->Register(EventTypes::LevelSuccess, EventHandler::Of(this, &MenuManager::LevelSuccess),
                  false);
    bus->Register(EventTypes::LevelFail, EventHandler::Of(this, &MenuManager::LevelFail), false);
    bus->Register(EventTypes::LevelRestart, EventHandler::Of(this, &MenuManager::LevelRestart),
                  false);
    bus->Register(EventTypes::LevelFinish, EventHandler::Of(this, &MenuManager::LevelFinish),
                  false);
    bus->Register(EventTypes::LoadSceneStart, EventHandler::Of(this, &MenuManager::LoadingStart),
                  false);
    bus->Register(EventTypes::LoadSceneFinish, EventHandler::Of(this, &MenuManager::LoadingFinish),
                  false);
    bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &MenuManager::LevelLoaded),
                  false);
  }
  isInitialized = true;
}

void MenuManager::LevelLoaded(const engine::EventArgsPtr& args) {
  SetInputActive(true);
}

void MenuManager::LevelStart(const engine::EventArgsPtr& args) {
  // Clearing both flags lets ShowResult accept a result again.
  youWin = false;
  gameOver = false;
  SetInputActive(false);
}

void MenuManager::LevelFail(const engine::EventArgsPtr& args) {
  engine::Debug::Log("Fail");
  ShowResult(false);
}

void MenuManager::LevelSuccess(const engine::EventArgsPtr& args) {
  engine::Debug::Log("Success");
  ShowResult(true);
}

void MenuManager::ShowResult(bool won) {
  if (youWin || gameOver) return;  // only the first result of a level is shown
  (won ? youWin : gameOver) = true;
  // GamePanel::LevelLoaded switches the button on again.
  if (gamePanel && gamePanel->settingsButton) gamePanel->settingsButton->SetActive(false);
  MainManager* hub = MainManager::Instance();
  // Stays 0 when there are no game settings to read.
  float delay = 0;
  if (hub && hub->editorGameSettings) {
    delay = won ? hub->editorGameSettings->successPanelAppearTime
                : hub->editorGameSettings->failPanelAppearTime;
  }
  engine::Handle<MenuManager> self(this);
  // Set before the delay is asked for, so the callback's reset is the last write even if it runs
  // at once.
  resultPending_ = true;
  resultDelayId_ = Utility::Delayer::Delay(delay, [self, won] {
    if (!self) return;
    self->resultPending_ = false;
    if (self->gamePanel) self->gamePanel->Disappear();
    engine::Handle<Menu::PanelManager> panel = won ? self->successPanel : self->failPanel;
    if (panel) panel->Appear(nullptr);
  });
}

void MenuManager::CancelResultDelay() {
  // After the callback has run, resultDelayId_ is out of date and must not be cancelled.
  if (!resultPending_) return;
  Utility::Delayer::CancelDelay(resultDelayId_);
  resultPending_ = false;
}

void MenuManager::LevelFinish(const engine::EventArgsPtr& args) {
  // Without this a late result panel could cover the new level: with a 1 s delay and a reload 0.2
  // s in, the HUD returns at 0.7 s and the panel would follow at 1 s.
  CancelResultDelay();
  StartRoutine(PostLevelRestart());
}

void MenuManager::LevelRestart(const engine::EventArgsPtr& args) {
  CancelResultDelay();
  StartRoutine(PostLevelRestart());
}

void MenuManager::LoadingStart(const engine::EventArgsPtr& args) {
  // The payload is passed on untouched, since LoadingPanel reads from it whether to finish or
  // restart the level.
  if (loadingPanel) loadingPanel->Appear(args);
}

void MenuManager::LoadingFinish(const engine::EventArgsPtr& args) {
  if (loadingPanel) loadingPanel->Disappear();
}

engine::Routine MenuManager::PostLevelRestart() {
  // Unscaled time, so the swap also comes while the game's time is slowed or stopped.
  co_await engine::WaitUnscaled{kPanelSwapDelay};
  if (failPanel) failPanel->Disappear();
  if (successPanel) successPanel->Disappear();
  if (gamePanel) gamePanel->Appear(nullptr);
}

bool MenuManager::ShouldHide() const {
  if (!isShipMoving) return false;
  int moving = 0;
  // Each bool adds 0 or 1: of three followers with one moving, the sum is 1 and the result true.
  for (const engine::Handle<ShipFollower>& follower : activeships) moving += isShipMoving(follower);
  return moving > 0;
}

}  // namespace Vandrel::Managers
