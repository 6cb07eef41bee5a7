/*
 * Keeps the map's row of port buttons in step with the saved purchases. At start it counts the
 * bought ports among the buttons, writes that count into the upgrade item as its level, opens the
 * bought ports and then narrows the offer to one button. Later UnlockPort events run that last
 * step again. The individual purchases decide, while the separately saved count is merely compared
 * and logged.
 */
#include "gameplay/ferries/PortsControl.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"
#include "gameplay/ferries/PortButton.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Events::EventRunner;

// The saved number of ports bought, and the prefix of each port's own purchase.
constexpr std::string_view kPortLevel = "PortLevel";
// The debug key's gift of currency 0.
constexpr int kDebugCoins = 100;

// The port number of a saved purchase key ("PortLevel3" gives 3), or -1 for another key.
int PortNumberOf(const std::string& key) {
  // The bare prefix "PortLevel" is the saved count itself, so a key needs at least one character
  // after it to name a port.
  if (key.size() <= kPortLevel.size() || key.compare(0, kPortLevel.size(), kPortLevel) != 0) {
    return -1;
  }
  const std::string digits = key.substr(kPortLevel.size());
  // At most six digits are accepted, which keeps std::stoi within int: "PortLevel1234567" gives -1
  // instead of throwing.
  if (digits.size() > 6 ||
      !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return -1;
  }
  return std::stoi(digits);
}

}  // namespace

void PortsControl::Start() {
  if (auto* bus = MainManager::Bus("PortsControl")) {
    bus->Register(EventTypes::UnlockPort, EventHandler::Of(this, &PortsControl::Unlock), true);
  }
  ReportStrayPurchases();
  const int bought = BoughtCount();
  const int saved = engine::PlayerPrefs::GetInt(kPortLevel, 0);
  if (saved != bought) {
    engine::Debug::Log("PortsControl: the saved count of ports bought is " + std::to_string(saved) +
                       " but " + std::to_string(bought) + " of the map's ports are bought; " +
                       "the bought ports count");
  }
  // The level comes from the buttons' own purchases: with a saved count of 3 but two bought
  // buttons it becomes 2.
  if (portUpgrade) portUpgrade->currentLevel = bought;
  OpenFromSave();
}

void PortsControl::Update() {
  if (engine::DebugMode::On() && engine::Input::GetKeyDown("a")) {
    EventRunner::EarnCurrency(0, kDebugCoins, false);
  }
}

void PortsControl::OpenFromSave() {
  for (const auto& button : portButtons) {
    if (button && PortButton::Bought(button->PortIndex)) button->UnlockDirectly();
  }
  // Narrowing comes last, because it sets the active state of each button again after the bought
  // ones were opened.
  Unlock(nullptr);
}

// Hides the whole row before showing one button, so at most one stays active. With ports 1 and 3
// bought out of 1 to 4, port 2 is offered; with all bought, none is.
void PortsControl::Unlock(const engine::EventArgsPtr& /*args*/) {
  for (const auto& button : portButtons) {
    if (button) button->gameObject()->SetActive(false);
  }
  // Only the first port not yet bought is offered, whatever order the saved purchases have.
  for (const auto& button : portButtons) {
    if (!button || PortButton::Bought(button->PortIndex)) continue;
    button->gameObject()->SetActive(true);
    return;
  }
}

int PortsControl::BoughtCount() const {
  return static_cast<int>(std::count_if(portButtons.begin(), portButtons.end(), [](const auto& b) {
    return b && PortButton::Bought(b->PortIndex);
  }));
}

void PortsControl::ReportStrayPurchases() const {
  for (const std::string& key : engine::PlayerPrefs::Keys()) {
    const int number = PortNumberOf(key);
    // A key that merely exists is not enough: the port must also count as bought.
    if (number < 0 || !PortButton::Bought(number)) continue;
    const bool onMap = std::any_of(portButtons.begin(), portButtons.end(),
                                   [number](const auto& b) { return b && b->PortIndex == number; });
    if (!onMap) {
      engine::Debug::Log("PortsControl: the saved purchase \"" + key +
                         "\" names no port on the map; it is ignored");
    }
  }
}
