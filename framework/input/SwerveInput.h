#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "framework/events/Vector3Args.h"
#include "framework/input/InputControl.h"

namespace Vandrel::InputSystem {

// A swipe control over a touch area: each drag raises the stationary channel with the
// finger's movement since the previous event, scaled by a sensitivity per screen width.
// One payload is reused for every event it raises, so listeners read it during the dispatch
// and keep no reference.
class SwerveInput : public InputControl,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
 public:
  // Creates the payload every event reuses.
  SwerveInput();
  // A copy raises its own payload.
  SwerveInput(const SwerveInput& other);

  // Finds the touch area's image.
  void Initialize() override;
  // Lets the touch area receive presses or not.
  void SetInput(bool enabled) override;

  // Remembers the finger and raises OnHoldStart with (0, 0, 0).
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Raises the stationary channel with the scaled movement since the last event (only
  // during a hold whose press the control took).
  void OnDrag(engine::PointerEventData& eventData) override;
  // Raises OnHoldFinish with (0, 0, 0).
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Input per pixel of movement on the present screen: the authored sensitivity divided by
  // the screen width, worked out anew each time so a resize or a second start-up does not
  // compound it (0 on a screen of no width).
  float ScaledSensitivity() const;

  float sensitivity = 1;                                    // input for a swipe across the screen
  engine::Vector3 lastPosition;                             // the finger's last position, z 0
  std::shared_ptr<Managers::Events::Vector3Args> axisArgs;  // the payload of every event
  engine::Handle<engine::Image> inputArea;                  // the touch area's image

 private:
  bool holding_ = false;  // a press was taken and its release has not come yet
};

}  // namespace Vandrel::InputSystem
