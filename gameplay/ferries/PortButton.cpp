/*
 * Keeps a port's map button and the objects behind it in step with the saved purchases. Scene load
 * and CheckPorts both go through CheckUnlock, while UnlockPort opens the one port it names and
 * then has the buttons checked again.
 */
#include "gameplay/ferries/PortButton.h"

#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Events::EventRunner;
using Vandrel::Managers::Events::IntArgs;

}  // namespace

bool PortButton::Bought(int portIndex) {
  // A port with no saved value reads as 0 and so counts as not bought.
  return engine::PlayerPrefs::GetInt("PortLevel" + std::to_string(portIndex), 0) == 1;
}

void PortButton::OnSceneLoadComplete() {
  if (auto* bus = MainManager::Bus("PortButton")) {
    bus->Register(EventTypes::UnlockPort, EventHandler::Of(this, &PortButton::UnlockPort), true);
    bus->Register(EventTypes::CheckPorts, EventHandler::Of(this, &PortButton::CheckUnlock), true);
  }
  CheckUnlock(nullptr);
}

void PortButton::CheckUnlock(const engine::EventArgsPtr& /*args*/) {
  if (Bought(PortIndex)) {
    gameObject()->SetActive(false);
    UnlockDirectly();
    return;
  }
  // The first two ports keep their authored look until bought; the others wait for both.
  if (PortIndex < 2) return;
  // With only port 0 bought, button 3 stays hidden; it appears once port 1 is bought as well.
  if (!Bought(0) || !Bought(1)) {
    gameObject()->SetActive(false);
    return;
  }
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
}

void PortButton::UnlockPort(const engine::EventArgsPtr& args) {
  auto* port = dynamic_cast<IntArgs*>(args.get());
  if (!port || port->value != PortIndex) return;
  OpenPortObjects();
  // The check reads the saved purchases, so this port's level must already be saved as 1 when
  // UnlockPort is raised, or its button is still treated as unbought.
  EventRunner::CheckPorts();
}

void PortButton::UnlockDirectly() {
  OpenPortObjects();
  gameObject()->SetActive(false);
}

void PortButton::OpenPort(int index) {
  EventRunner::OpenBuyPanel(std::make_shared<IntArgs>(index));
}

void PortButton::OpenPortObjects() {
  for (const auto& object : portsToUnlock) {
    if (object) object->SetActive(true);
  }
}
