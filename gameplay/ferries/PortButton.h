#pragma once

#include <vector>

#include "engine/core/EventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/levels/KTMonoBehaviour.h"

// A purchasable port's button on the map: opens the port's purchase panel, and opens the
// port (its quay, line and the like) once it is bought.
class PortButton : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // Scene-load set-up: registers the handlers and opens the port if it was bought.
  void OnSceneLoadComplete() override;
  // CheckPorts: shows or hides the button from the saved purchases.
  void CheckUnlock(const engine::EventArgsPtr& args);
  // UnlockPort: opens this port when the payload names it.
  void UnlockPort(const engine::EventArgsPtr& args);
  // Opens the port without a purchase and hides the button.
  void UnlockDirectly();
  // The button's control: raises BuyPort with the port's number.
  void OpenPort(int index);

  int PortIndex = 0;                                              // the port's number
  std::vector<engine::Handle<engine::GameObject>> portsToUnlock;  // activated when open

  // Whether the port of this number was bought ("PortLevel" + number is 1).
  static bool Bought(int portIndex);

 private:
  // Activates every object of portsToUnlock, in order.
  void OpenPortObjects();
};
