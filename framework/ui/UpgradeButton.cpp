/*
 * Keeps an upgrade button in step with its item and the balance of the first currency. Initialize
 * registers Refresh for two events and draws the button; Upgrade buys, punches and redraws;
 * OnDestroy takes the handlers back.
 */
#include "framework/ui/UpgradeButton.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"

namespace KT::GameMechanics::IncrementalIdle {
namespace {

using Vandrel::Managers::EventManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// A missing hub, currency manager or currency counts as a balance of 0.
int BalanceOfCurrencyZero() {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies[0].currencyAmount;
}

}  // namespace

void UpgradeButton::Initialize() {
  group = GetComponent<engine::CanvasGroup>();
  EventManager* bus = MainManager::Bus("UpgradeButton.Initialize");
  // The flag keeps a second Initialize from registering twice; without a bus it stays false, so a
  // later call can still register.
  if (bus && !registered_) {
    bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &UpgradeButton::Refresh), false);
    bus->Register(EventTypes::CurrencySpent, EventHandler::Of(this, &UpgradeButton::Refresh),
                  false);
    registered_ = true;
  }
  SetupUI();
}

bool UpgradeButton::Affordable() const {
  return item && item->CanBuy(BalanceOfCurrencyZero());
}

void UpgradeButton::SetupUI() {
  if (!item) return;
  bool affordable = Affordable();
  if (group) {
    group->SetInteractable(affordable);
    group->SetAlpha(affordable ? 1.0f : inactiveAlpha);
  }
  if (level) level->SetText(std::to_string(item->currentLevel));
  if (price) price->SetText(item->AtLastLevel() ? "Max" : std::to_string(item->CurrentPrice()));
}

void UpgradeButton::Upgrade() {
  if (!item || !item->Upgrade()) return;
  // A punch still running is completed first, so that the new one starts from the resting scale
  // and quick presses do not add up.
  punchTween.Complete();
  punchTween = engine::Tweens::PunchScale(transform(), engine::Vector3(punch.x, punch.y, 0),
                                          punchDuration, punchVibrato, 1.0f);
  SetupUI();
}

void UpgradeButton::OnDestroy() {
  if (!registered_) return;
  MainManager* hub = gameObject()->world().FindObjectOfType<MainManager>();
  if (!hub || !hub->eventManager) return;
  // The handlers are built anew, so object, method and event must match those given to Register in
  // Initialize.
  hub->eventManager->Unregister(EventTypes::LevelLoaded,
                                EventHandler::Of(this, &UpgradeButton::Refresh));
  hub->eventManager->Unregister(EventTypes::CurrencySpent,
                                EventHandler::Of(this, &UpgradeButton::Refresh));
}

}  // namespace KT::GameMechanics::IncrementalIdle
