#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// Fades a HUD button while the player draws a ferry route, so the route stays visible, and
// gives a pulse when the button is pressed.
class ButtonFader : public engine::Component {
 public:
  // Takes the image on its own object and listens to the drawing events.
  void Start() override;
  // Stops listening.
  void OnDestroy() override;
  // The button's press: a medium haptic pulse.
  void Haptic();
  // PlayerDrawing: the image turns mostly transparent.
  void Drawing(const engine::EventArgsPtr& payload);
  // DrawingStopped: the image turns opaque again.
  void StoppedDrawing(const engine::EventArgsPtr& payload);

  engine::Handle<engine::Image> img;

 private:
  // Keeps the image's colour and sets its alpha.
  void SetAlpha(float alpha);

  bool registered_ = false;
};
