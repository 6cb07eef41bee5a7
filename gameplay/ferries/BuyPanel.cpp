/*
 * Sells one port: enabling the panel prices it, and Unlock takes payment before it saves anything
 * or raises the event.
 */
#include "gameplay/ferries/BuyPanel.h"

#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/services/Haptic.h"
#include "gameplay/ferries/Purchase.h"

namespace {

using Vandrel::Managers::Haptic;
using Vandrel::Managers::Events::EventRunner;
using Vandrel::Managers::Events::IntArgs;

// The saved number of ports bought.
constexpr const char* kPortLevel = "PortLevel";

}  // namespace

void BuyPanel::OnEnable() {
  if (portData) portData->Initialize();
  price_ = Purchase::PriceOf(portData);
  Purchase::Show(price_, priceText, buyButton);
}

void BuyPanel::Unlock() {
  Haptic::Medium();
  // A refused payment refreshes the price and button and leaves the panel open.
  if (!EventRunner::SpendCurrency(0, price_, false)) {
    OnEnable();
    return;
  }
  // Port 3 is marked under "PortLevel3", while the bare key holds the count.
  engine::PlayerPrefs::SetInt(kPortLevel + std::to_string(Index), 1);
  const int bought = engine::PlayerPrefs::GetInt(kPortLevel, 0) + 1;
  if (portData) {
    portData->currentLevel = bought;
    portData->SetLevel();
  }
  // Saved before UnlockPort is raised, so its handlers read the new count.
  engine::PlayerPrefs::SetInt(kPortLevel, bought);
  EventRunner::UnlockPort(std::make_shared<IntArgs>(Index));
  gameObject()->SetActive(false);
}
