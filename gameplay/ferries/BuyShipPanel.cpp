#include "gameplay/ferries/BuyShipPanel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/services/Haptic.h"
#include "gameplay/ferries/Purchase.h"

namespace {

using Vandrel::Managers::Haptic;
using Vandrel::Managers::Events::EventRunner;
using Vandrel::Managers::Events::IntArgs;

// The ports a ferry can be bought for, by their place in the fleet ("Port 1" has its own).
constexpr std::array<std::string_view, 6> kFleet = {"Port 1", "Port 2", "Port 3",
                                                    "Port 4", "Port 5", "Port 6"};

// The fleet index of a port that sells ferries, or -1.
int FleetIndex(const std::string& port) {
  for (std::size_t i = 1; i < kFleet.size(); ++i) {
    if (port == kFleet[i]) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void BuyShipPanel::OnEnable() {
  if (shipBuyData) shipBuyData->Initialize();
  price_ = Purchase::PriceOf(shipBuyData);
  Purchase::Show(price_, priceText, buyButton);
}

void BuyShipPanel::BuyShip() {
  Haptic::Medium();
  const int fleetIndex = FleetIndex(ActivePort);
  if (fleetIndex < 0) {
    engine::Debug::Log("BuyShipPanel: \"" + ActivePort + "\" is no port a ferry can be bought for");
    return;
  }
  if (!EventRunner::SpendCurrency(0, price_, false)) {
    OnEnable();
    return;
  }
  EventRunner::BuyShip(std::make_shared<IntArgs>(fleetIndex));
  gameObject()->SetActive(false);
  // The ferry item is authored free, so its level only moves the next ferry's price.
  if (shipBuyData) shipBuyData->Upgrade();
}
