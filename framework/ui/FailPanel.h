#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ui/PanelManager.h"

namespace Vandrel::Managers::Menu {

// The panel shown for a lost level: names the level just played and offers a restart.
class FailPanel : public PanelManager {
 public:
  // Fades in and writes "Level " and the level just played (the saved counter + 1).
  void Appear(const engine::EventArgsPtr& eventArgs) override;
  // The restart button: fades out and asks for the same level again.
  void HandleRestartButton();

  engine::Handle<engine::Text> levelText;
};

}  // namespace Vandrel::Managers::Menu
