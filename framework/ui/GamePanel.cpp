/*
 * Runs the play HUD from events on the bus. Initialize registers the handlers before it makes the
 * counters; from then on a currency event refreshes one counter and LevelLoaded refreshes them
 * all, both with totals read from the wallet. A counter's position in currencyPanels is its
 * currency id, and the event handlers and the reward effects' lookup both rely on that. Zooming in
 * and out passes the ferry hint back and forth through ferryHintPutAway_, and the delayed calls
 * check the view again before they show anything.
 */
#include "framework/ui/GamePanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/levels/GameManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/AssetManager.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/Haptic.h"
#include "framework/services/SavedKeys.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/SettingsPanel.h"

namespace Vandrel::Managers::Menu {
namespace {

using Events::EventHandler;

// Real seconds before the zoom-out button and the ferry hint show.
constexpr float kHintDelay = 2.0f;

// The wallet's currencies, or an empty list without a hub or wallet.
const std::vector<Currencies::Currency>& Currencies() {
  // Lives until the program ends, so the reference returned without a hub or wallet stays valid.
  static const std::vector<Currencies::Currency> none;
  MainManager* hub = MainManager::Instance();
  return hub && hub->currencyManager ? hub->currencyManager->currencies : none;
}

// The game manager's flags, or nullptr.
GameManager* Game() {
  MainManager* hub = MainManager::Instance();
  return hub ? hub->gameManager.get() : nullptr;
}

// Without a hub or a game manager the game counts as not started.
bool GameStarted() {
  GameManager* game = Game();
  return game && game->started;
}

}  // namespace

void GamePanel::Initialize() {
  PanelManager::Initialize();
  Appear(nullptr);
  RegisterHandlers();
  CreateCurrencyPanels();
}

// Spent and earned share one handler, since it shows the wallet's total and not the change.
// Without a bus nothing is registered, yet Initialize still goes on to make the counters.
void GamePanel::RegisterHandlers() {
  EventManager* bus = MainManager::Bus("GamePanel.Initialize");
  if (!bus) return;
  bus->Register(EventTypes::CurrencySpent, EventHandler::Of(this, &GamePanel::SpendMoney), false);
  bus->Register(EventTypes::CurrencyEarned, EventHandler::Of(this, &GamePanel::SpendMoney), false);
  bus->Register(EventTypes::LevelFinish, EventHandler::Of(this, &GamePanel::LevelRestart), false);
  bus->Register(EventTypes::LevelRestart, EventHandler::Of(this, &GamePanel::LevelRestart), false);
  bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &GamePanel::LevelLoaded), false);
  bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &GamePanel::ZoomIn), false);
  bus->Register(EventTypes::BuyPort, EventHandler::Of(this, &GamePanel::BuyPanel), false);
}

void GamePanel::CreateCurrencyPanels() {
  MainManager* hub = MainManager::Instance();
  engine::Prefab* prefab =
      hub && hub->assetManager ? hub->assetManager->GetPrefab("CurrencyUI") : nullptr;
  if (!prefab || !currencyParent) {
    engine::Debug::Log(std::string("GamePanel.Initialize: ") +
                       (prefab ? "currencyParent is not set"
                               : "the asset registry has no template \"CurrencyUI\"") +
                       "; no currency counters");
    return;
  }
  engine::Transform* parent = currencyParent.get();
  // The order of the pushes makes the index the currency id: the third currency gets
  // currencyPanels[2], which Counter(2) returns.
  for (const Currencies::Currency& currency : Currencies()) {
    // Placed on the parent with the template's own scale: the counters are drawn at the
    // canvas's scale, as the template was made.
    engine::GameObject* made = prefab->Instantiate(parent->position(), parent->rotation(), parent);
    CurrencyUI* counter = made ? made->GetComponent<CurrencyUI>() : nullptr;
    // All counters come from the same template, so the first failure ends the loop, and the reward
    // effects are then not connected.
    if (!counter) {
      engine::Debug::Log("GamePanel.Initialize: the template \"CurrencyUI\" has no CurrencyUI");
      return;
    }
    currencyPanels.push_back(counter);
    counter->Initialize(currency.currencyImage, currency.currencySign, currency.currencyAmount);
  }
  ConnectRewardEffects();
}

void GamePanel::ConnectRewardEffects() {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->currencyDropManager) return;
  // The drop manager keeps the lookup and may call it after the HUD is gone, so it captures a
  // handle to test and not a bare pointer.
  engine::Handle<GamePanel> hud(this);
  // Reward effects fly to and grow at the counter of their currency.
  hub->currencyDropManager->counterLookup = [hud](int currencyId) {
    // Returned as constructed when the HUD or the counter is gone or the id is out of range.
    CurrencyCounterTarget target;
    if (!hud || currencyId < 0 || currencyId >= static_cast<int>(hud->currencyPanels.size())) {
      return target;
    }
    CurrencyUI* counter = hud->currencyPanels[currencyId].get();
    if (!counter) return target;
    target.counter = counter->transform();
    target.currencyImage = counter->currencyImage;
    target.flyCurrencyTargetTransform = counter->flyCurrencyTargetTransform;
    return target;
  };
}

CurrencyUI* GamePanel::Counter(int currencyId) const {
  // With three counters, ids 0 to 2 are valid, and -1 and 3 give nullptr.
  if (currencyId < 0 || currencyId >= static_cast<int>(currencyPanels.size())) return nullptr;
  return currencyPanels[currencyId].get();
}

void GamePanel::SpendMoney(const engine::EventArgsPtr& payload) {
  // A payload of another type, or none, casts to nullptr and is ignored.
  auto* change = dynamic_cast<Events::CurrencyArgs*>(payload.get());
  if (!change) return;
  const auto& currencies = Currencies();
  CurrencyUI* counter = Counter(change->currencyId);
  // The counters are made once, from the wallet as it was then, so the id is checked against the
  // present wallet too. Counter has already turned down negative ids.
  if (!counter || change->currencyId >= static_cast<int>(currencies.size())) return;
  // The balance is read here and not taken from the payload, so the wallet must hold the new
  // amount before the event is raised; otherwise the counter shows the old total.
  int total = currencies[change->currencyId].currencyAmount;
  if (change->addIncrementally) {
    counter->SetCurrencyIncremental(total);
  } else {
    counter->SetCurrency(total);
  }
}

void GamePanel::LevelRestart(const engine::EventArgsPtr& payload) {
  restartCooldown = true;
}

void GamePanel::LevelLoaded(const engine::EventArgsPtr& payload) {
  const int level = LevelManager::SavedLevel();
  // The saved level counts from 0: a saved 0 shows "Level 1" here and "2" as the next level.
  if (levelText) levelText->SetText("Level " + std::to_string(level + 1));
  if (nextLevelText) nextLevelText->SetText(std::to_string(level + 2));
  if (settingsButton) settingsButton->SetActive(true);
  restartCooldown = false;
  const auto& currencies = Currencies();
  for (int i = 0; i < static_cast<int>(currencies.size()); ++i) {
    // A currency without a counter gives nullptr and is passed over.
    if (CurrencyUI* counter = Counter(i)) counter->SetCurrency(currencies[i].currencyAmount);
  }
}

void GamePanel::ZoomIn(const engine::EventArgsPtr& payload) {
  // The map's ferry hint cannot be followed on a close-up, where it would stand over the
  // deck's own hints.
  if (ferryRoute && ferryRoute->activeSelf()) {
    ferryRoute->SetActive(false);
    // Set only if the hint was showing, so ZoomOut does not bring back one that was already off.
    ferryHintPutAway_ = true;
  }
  // The hint above is put away even before the game has started; the pulse and the button need a
  // started game.
  if (!GameStarted()) return;
  Vandrel::Managers::Haptic::Medium();
  engine::Handle<GamePanel> panel(this);
  engine::Tweens::DelayedCall(kHintDelay, [panel] {
    // A zoom-out in the meantime has already taken the view back to the map.
    GameManager* game = Game();
    if (!panel || !panel->ZoomOutButton || (game && !game->ZoomInState)) return;
    panel->ZoomOutButton->SetActive(true);
  })->SetLink(gameObject());
}

void GamePanel::ZoomOut() {
  if (GameStarted())
    engine::PlayerPrefs::SetInt(SavedKeys::RouteTut,
                                engine::PlayerPrefs::GetInt(SavedKeys::RouteTut) + 1);
  Vandrel::Managers::Haptic::Medium();
  Events::EventRunner::ZoomOut();
  if (ZoomOutButton) ZoomOutButton->SetActive(false);
  // A hint put away by ZoomIn returns at once and without a count; FerryTut rises only in
  // ShowFerryHint.
  if (ferryHintPutAway_) {
    ferryHintPutAway_ = false;
    if (ferryRoute) ferryRoute->SetActive(true);
  }
  // Once ShowFerryHint has counted a showing, later zoom-outs end here and ask for no further
  // delayed hint.
  if (engine::PlayerPrefs::GetInt(SavedKeys::FerryTut) > 0) return;
  engine::Handle<GamePanel> panel(this);
  engine::Tweens::DelayedCall(kHintDelay, [panel] {
    if (panel) panel->ShowFerryHint();
  })->SetLink(gameObject());
}

void GamePanel::ShowFerryHint() {
  GameManager* game = Game();
  if (game && game->ZoomInState) return;
  if (ferryRoute) ferryRoute->SetActive(true);
  engine::PlayerPrefs::SetInt(SavedKeys::FerryTut,
                              engine::PlayerPrefs::GetInt(SavedKeys::FerryTut) + 1);
}

void GamePanel::BuyPanel(const engine::EventArgsPtr& payload) {
  auto* port = dynamic_cast<Events::IntArgs*>(payload.get());
  // The port index picks the entry directly: with four panels, 0 to 3 are valid and 4 is ignored.
  // The order of ShipBuyPanel must therefore follow the port indices.
  if (!port || port->value < 0 || port->value >= static_cast<int>(ShipBuyPanel.size())) return;
  if (ShipBuyPanel[port->value]) ShipBuyPanel[port->value]->SetActive(true);
}

void GamePanel::DeleteData() {
  // The tutorial counts under RouteTut and FerryTut go with the rest.
  engine::PlayerPrefs::DeleteAll();
}

void GamePanel::OpenSettings() {
  MainManager* hub = MainManager::Instance();
  MenuManager* menus = hub ? hub->menuManager.get() : nullptr;
  // The menu holds this panel as a plain PanelManager, so the cast is needed to reach Open. No
  // hub, no menu or a panel of another type all end in the log line below.
  auto* settings = menus ? dynamic_cast<SettingsPanel*>(menus->settingsPanel.get()) : nullptr;
  if (!settings) {
    engine::Debug::Log("GamePanel.OpenSettings: there is no settings panel");
    return;
  }
  settings->Open();
}

}  // namespace Vandrel::Managers::Menu
