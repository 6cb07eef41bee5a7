#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

// A text that counts from one number to another on unscaled time, showing `before`, the value
// truncated toward zero, then `after`. A new count replaces one in progress where it stands.
class IncrementText : public engine::Component {
 public:
  // Counts from `from` to `to` over `duration` with `ease`.
  void SetValue(float from, float to);

  engine::Handle<engine::Text> myText;
  float duration = 1.0f;
  engine::Ease ease = engine::Ease::OutQuad;
  std::string before;
  std::string after;

 private:
  void Show(float value);

  engine::TweenHandle incrementTween;
  float current_ = 0.0f;
};
