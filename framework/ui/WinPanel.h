#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ui/PanelManager.h"

namespace Vandrel::Managers::Menu {

// The panel shown for a won level: names the level just played and goes on to the next.
class WinPanel : public PanelManager {
 public:
  // Fades in and writes "Level " and the saved counter, already raised for this win.
  void Appear(const engine::EventArgsPtr& eventArgs) override;
  // The next-level button: fades out and asks for the next level.
  void HandleNextLevel();

  engine::Handle<engine::Text> levelText;
};

}  // namespace Vandrel::Managers::Menu
