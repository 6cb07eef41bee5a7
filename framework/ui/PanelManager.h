#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Vandrel::Managers::Menu {

// Base of every menu panel: shows and hides the panel by fading the canvas group on its own
// object on unscaled time, so panels keep fading while the game is paused. A fade goes on
// from the group's current alpha; at most one fade runs at a time.
class PanelManager : public engine::Component {
 public:
  // Takes the canvas group on the panel's own object.
  virtual void Initialize();
  // Activates the panel, makes it take presses at once and fades it in; the payload is for
  // panels that read one.
  virtual void Appear(const engine::EventArgsPtr& eventArgs);
  // Fades the panel out and then deactivates it; an inactive panel is left alone.
  virtual void Disappear();
  // Stops the fade now running, if any.
  void StopAppearDisappearCoroutine();

  engine::Handle<engine::CanvasGroup> canvasGroup;
  float appearTime = 0.3f;     // unscaled seconds from alpha 0 to 1 (0 or less: at once)
  float disappearTime = 0.3f;  // unscaled seconds from alpha 1 to 0 (0 or less: at once)
  engine::RoutineHandle appearDisappearCoroutine;

 protected:
  // One step a frame: raises alpha until opaque.
  engine::Routine AppearRoutine();
  // One step a frame: lowers alpha until clear, then switches the panel off.
  engine::Routine DisappearRoutine();
};

}  // namespace Vandrel::Managers::Menu
