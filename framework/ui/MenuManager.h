#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/TutorialPanel.h"

class ShipFollower;

namespace Vandrel::Managers {

// The menu layer: owns the game's panels and switches them on the level events - the HUD
// during play, the fail or success panel after the first result of a level, the loading
// transition around every reload, the controller tutorial before the first touch. It also
// holds the ferries' route followers, which add and remove themselves.
class MenuManager : public engine::Component {
 public:
  // Initialises the panels (HUD, tutorial, settings, fail, success, loading), then
  // registers the manager's handlers for the whole run. A second call does nothing.
  void Initialize();

  // LevelLoaded: switches the touch input on, whose first hold starts the level.
  void LevelLoaded(const engine::EventArgsPtr& args);
  // LevelStart: clears the result flags and switches the touch input off.
  void LevelStart(const engine::EventArgsPtr& args);
  // LevelFail / LevelSuccess: logs the result; the first of a level hides the HUD and shows
  // its panel after the game settings' delay (game time).
  void LevelFail(const engine::EventArgsPtr& args);
  void LevelSuccess(const engine::EventArgsPtr& args);
  // LevelFinish / LevelRestart: drops a result panel still waiting, then swaps the panels
  // back to the HUD half a second of real time later.
  void LevelFinish(const engine::EventArgsPtr& args);
  void LevelRestart(const engine::EventArgsPtr& args);
  // LoadSceneStart: closes the transition with the event's payload.
  void LoadingStart(const engine::EventArgsPtr& args);
  // LoadSceneFinish: opens the transition.
  void LoadingFinish(const engine::EventArgsPtr& args);
  // The panel swap after a reload began: result panels out, HUD in.
  engine::Routine PostLevelRestart();
  // True while some ferry in activeships is moving along its route.
  bool ShouldHide() const;

  // The HUD and the two result panels.
  Menu::GamePanel* GamePanel() const { return gamePanel.get(); }
  Menu::PanelManager* FailPanel() const { return failPanel.get(); }
  Menu::PanelManager* SuccessPanel() const { return successPanel.get(); }

  // Whether a ferry's follower is moving along its route (alive, with carState Moving). The
  // gameplay sets it along with its follower type; the menu layer knows ShipFollower by
  // name only, and counts no ferry as moving while it is unset.
  static std::function<bool(const engine::Handle<ShipFollower>&)> isShipMoving;

  engine::Handle<Menu::GamePanel> gamePanel;
  engine::Handle<TutorialPanel> tutorialPanel;
  engine::Handle<Menu::LoadingPanel> loadingPanel;
  engine::Handle<Menu::PanelManager> settingsPanel;
  engine::Handle<Menu::PanelManager> failPanel;
  engine::Handle<Menu::PanelManager> successPanel;
  std::vector<engine::Handle<ShipFollower>> activeships;
  bool youWin = false;
  bool gameOver = false;
  bool isInitialized = false;

 private:
  // The result steps shared by a loss and a win.
  void ShowResult(bool won);
  // Drops the result panel's pending delay, if any.
  void CancelResultDelay();

  int resultDelayId_ = 0;
  bool resultPending_ = false;
};

}  // namespace Vandrel::Managers
