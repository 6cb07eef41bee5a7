#pragma once

#include <vector>

#include "engine/core/EventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CurrencyUI.h"
#include "framework/ui/FillPanel.h"
#include "framework/ui/PanelManager.h"

class BuyShipPanel;
class UpgradeShipPanel;

namespace Vandrel::Managers::Menu {

// The HUD shown during play: the level number, one counter per currency of the wallet, the
// settings and zoom-out buttons, and the hint objects and purchase panels that the gameplay
// switches on and off directly.
class GamePanel : public PanelManager {
 public:
  // The settings button's action: opens the menu's settings panel.
  void OpenSettings();
  // Fades the HUD in, registers its handlers for the whole run and creates one counter per
  // currency from the registry's "CurrencyUI" template under currencyParent.
  void Initialize() override;
  // CurrencySpent / CurrencyEarned: the counter of that currency shows its new balance.
  void SpendMoney(const engine::EventArgsPtr& payload);
  // LevelFinish / LevelRestart: a reload is under way.
  void LevelRestart(const engine::EventArgsPtr& payload);
  // LevelLoaded: the level texts, the settings button and every counter.
  void LevelLoaded(const engine::EventArgsPtr& payload);
  // ZoomToShip: in a started game, a pulse and the zoom-out button 2 s (real time) later.
  void ZoomIn(const engine::EventArgsPtr& payload);
  // BuyPort: shows the purchase panel of the port index carried.
  void BuyPanel(const engine::EventArgsPtr& payload);
  // The zoom-out button: back to the map, with the tutorial counters and the ferry hint.
  void ZoomOut();
  // A debug button's action: does nothing.
  void CurrencyHack() {}
  // A debug button's action: deletes every saved preference.
  void DeleteData();

  engine::Handle<engine::GameObject> settingsButton;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> nextLevelText;
  std::vector<engine::Handle<CurrencyUI>> currencyPanels;
  engine::Handle<Utility::FillPanel> progressBarFillImage;
  engine::Handle<engine::Transform> currencyParent;
  bool restartCooldown = true;
  engine::Handle<engine::GameObject> ZoomOutButton;
  std::vector<engine::Handle<engine::GameObject>> ShipBuyPanel;
  engine::Handle<BuyShipPanel> buyShipPanel;
  engine::Handle<UpgradeShipPanel> upgradeShipPanel;
  engine::Handle<engine::GameObject> NewCarPanel;
  engine::Handle<engine::GameObject> perfectFX;
  engine::Handle<engine::GameObject> SparkleRoute;
  engine::Handle<engine::GameObject> handRoute;
  engine::Handle<engine::GameObject> ferryRoute;

 private:
  // Registers the HUD's handlers on the bus.
  void RegisterHandlers();
  // Makes the counters, one per currency, in currency order.
  void CreateCurrencyPanels();
  // Lets the reward effects find the counters.
  void ConnectRewardEffects();
  // The counter of a currency, or nullptr for an id outside the list.
  CurrencyUI* Counter(int currencyId) const;
  // The first zoom-out's hint: shows the ferry route hint once and counts it. While the view
  // is on a close-up it shows nothing and counts nothing, so the next zoom-out brings it.
  void ShowFerryHint();

  // The ferry hint tells how to route a ferry on the map, where it was put away when the
  // player zoomed onto a ferry before pressing one; the next zoom-out shows it again.
  bool ferryHintPutAway_ = false;
};

}  // namespace Vandrel::Managers::Menu
