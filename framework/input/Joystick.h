#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/InputControl.h"

namespace Vandrel::InputSystem {

// A floating on-screen stick over a full-screen touch area: the base appears where the finger
// goes down, the knob follows the finger within handlerRange, and the input is the knob's
// offset as a fraction of that range. Raises OnHoldStart, the stationary channel and
// OnHoldFinish. Positions are canvas units measured from the touch area's lower-left corner.
class Joystick : public InputControl,
                 public engine::IDragHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  // Hides or shrinks the base as the settings ask and finds the touch area's rectangle and image.
  void Initialize() override;
  // Lets the touch area receive presses or not; switching off also hides the stick.
  void SetInput(bool enabled) override;

  // Moves the knob with the finger and raises the stationary channel with the input (only
  // during a hold whose press the stick took).
  void OnDrag(engine::PointerEventData& eventData) override;
  // Places the base under the finger, centres the knob, shows the stick, raises OnHoldStart.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Hides the stick, clears the input and raises OnHoldFinish.
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // A screen pixel position as a point of the touch area, clamped to the screen's edges.
  engine::Vector2 ScreenPosToCanvasPos(engine::Vector2 position) const;
  // Puts the base at the start point, measured from the touch area's centre.
  void UpdateBackgroundPosition();
  // Shows or hides the base: switched on or off, or faded and scaled when animated.
  void SetJoystickVisibility(bool isVisible);
  // True when the stick is drawn and shown by animation.
  bool isAnimated() const { return showGraphics && animated; }

  float handlerRange = 75;                         // radius of the knob's travel, canvas units
  engine::Handle<engine::CanvasGroup> background;  // the stick's base
  engine::Handle<engine::Transform> handler;       // the knob, in the base's local space
  bool moveable = false;                           // the base follows a finger beyond the range
  bool showGraphics = false;                       // whether the stick is drawn at all
  bool animated = false;                           // show and hide by animation
  float showDuration = 2;                          // seconds of the show and hide animations
  engine::Ease showEase = engine::Ease::OutBack;   // ease of the base's scale when showing
  engine::Ease hideEase = engine::Ease::InBack;    // ease of the base's scale when hiding
  float overShoot = 1.70158f;                      // overshoot of those eases
  engine::Vector2 startPoint;                      // where the present hold began
  engine::Vector2 inputData;                       // the present input, each axis in -1..1
  engine::Vector2 handlerPoint;                    // the finger at the last drag
  engine::Vector2 backgroundPosition;              // the base's local position
  engine::Vector2 rectSize;                        // the touch area's size
  engine::Handle<engine::RectTransform> rectTransform;  // the touch area's rectangle
  engine::Handle<engine::Image> inputArea;              // the touch area's image
  engine::TweenHandle joystickSequence;                 // the running show or hide animation

 private:
  // Takes rectSize from the freshly laid-out rectangle, noting the screen size it belongs to.
  void ReadRectSize();
  // Reads rectSize again when the screen has changed size since it was taken.
  void FollowResize();
  // Whether a press may reach the stick (its touch area takes presses, or there is none yet).
  bool TakesPresses() const;

  bool holding_ = false;  // a press was taken and its release has not come yet
  int rectScreenWidth_ = -1;
  int rectScreenHeight_ = -1;
};

}  // namespace Vandrel::InputSystem
