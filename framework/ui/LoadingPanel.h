#pragma once

#include "engine/core/Handle.h"
#include "framework/ui/LooneyToonsScript.h"
#include "framework/ui/PanelManager.h"

namespace Vandrel::Managers::Menu {

// The panel of the level-reload transition. Showing it closes the transition (over
// appearTime) and hiding it opens it again (over disappearTime); its own object keeps its
// authored activation and alpha: no fade runs.
class LoadingPanel : public PanelManager {
 public:
  // Closes the transition; a BoolArgs payload of true goes on to the next level, anything
  // else (false, another payload, none) restarts the level.
  void Appear(const engine::EventArgsPtr& eventArgs) override;
  // Opens the transition.
  void Disappear() override;
  // Switches the panel's object off, for authored content.
  void Close();

  engine::Handle<LooneyToonsScript> looneyToons;
};

}  // namespace Vandrel::Managers::Menu
