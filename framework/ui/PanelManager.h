#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
}

namespace Vandrel::Managers::Menu {

// Base of every panel: shows and hides the panel by fading the canvas group on its own
// object on unscaled time, so panels keep fading while the game is paused. A fade goes on
// from the group's present alpha; the group takes the pointer only once fully shown.
class PanelManager : public engine::Component {
 public:
  // Takes the canvas group on the panel's own object.
  virtual void Initialize();
  // Activates the panel and fades it in (the payload is for panels that read it).
  virtual void Appear(const engine::EventArgsPtr& eventArgs);
  // Fades the panel out and deactivates it; a panel whose object is inactive is left alone.
  virtual void Disappear();
  // Stops the fade now running, if any.
  void StopAppearDisappearCoroutine();

  engine::Handle<engine::CanvasGroup> canvasGroup;
  float appearTime = 0.3f;     // seconds of unscaled time from alpha 0 to 1
  float disappearTime = 0.3f;  // seconds of unscaled time from alpha 1 to 0

 private:
  engine::Routine AppearRoutine();
  engine::Routine DisappearRoutine();

  engine::RoutineHandle appearDisappearCoroutine;
};

}  // namespace Vandrel::Managers::Menu
