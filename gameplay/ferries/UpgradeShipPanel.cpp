/*
 * Swaps a docked small ferry for a big one against payment. UpgradeShip checks the port before it
 * spends, so a press without a small ferry costs nothing. It spawns the ferry and closes the panel
 * only after the payment succeeds; a refused payment refreshes the price display and leaves the
 * panel open.
 */
#include "gameplay/ferries/UpgradeShipPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/events/EventRunner.h"
#include "framework/services/Haptic.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/Purchase.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"

namespace {

using Vandrel::Managers::Haptic;
using Vandrel::Managers::Events::EventRunner;

bool HoldsSmallFerry(const PortController& port) {
  const ShipController* ferry = port.dockedFerry.get();
  if (!ferry) return false;
  // A ferry without shipData is judged by its controller's own ShipSize.
  const ParkSizes size = ferry->shipData ? ferry->shipData->parkSizes : ferry->ShipSize;
  return size == ParkSizes::s5x3;
}

}  // namespace

void UpgradeShipPanel::OnEnable() {
  Purchase::Show(Price, priceText, buyButton);
}

void UpgradeShipPanel::UpgradeShip() {
  Haptic::Medium();
  if (!ActivePort || !HoldsSmallFerry(*ActivePort)) {
    engine::Debug::Log("UpgradeShipPanel: no small ferry is docked at the port to upgrade");
    return;
  }
  if (!EventRunner::SpendCurrency(0, Price, false)) {
    OnEnable();
    return;
  }
  ActivePort->SpawnBigShip();
  gameObject()->SetActive(false);
}
