#pragma once

#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for UI components in the current world (a world must be running): a
// canvas group's alpha, the alpha of an image's or a text's colour, a rectangle's anchored
// position and its size delta. Each targets its component, so it dies silently with it; a
// missing component is logged and gives a tween that is dropped at its first update. The
// defaults and fluent options are those of Tweens.
class UITweens {
 public:
  static Tween* FadeGroup(CanvasGroup* group, float endAlpha, float duration);
  static Tween* FadeGraphic(Graphic* graphic, float endAlpha, float duration);
  static Tween* AnchorPos(RectTransform* rect, Vector2 endValue, float duration);
  static Tween* SizeDelta(RectTransform* rect, Vector2 endValue, float duration);
};

}  // namespace engine
