/*
 * Builds tweens that drive a UI component's property through its getter and setter. Each shortcut
 * wraps the component in a Handle, gives Tweens a pair of lambdas that check it, and passes the
 * result through OnComponent, which logs a missing component and sets the tween's target.
 * AnchorPos and SizeDelta share RectVector and differ only in the member functions they hand over.
 */
#include "engine/ui/UITweens.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Targets a UI component; a missing one gives a tween that is dropped at its first update.
Tween* OnComponent(Tween* tween, Object* target, const char* what) {
  // Logging does not stop the call: the null target is still set and the caller gets the tween
  // back.
  if (!target) Debug::Log(std::string("UITweens.") + what + ": no target given");
  return tween->SetTarget(target);
}

// Tween of a rectangle's Vector2 property read and written through its getter and setter.
Tween* RectVector(RectTransform* rect, Vector2 (RectTransform::*get)() const,
                  void (RectTransform::*set)(Vector2), Vector2 endValue, float duration,
                  const char* what) {
  // The lambdas outlive this call, so they hold a handle rather than the raw pointer and test it
  // on every use; a rectangle that is gone reads as a zero vector and ignores writes.
  Handle<RectTransform> h(rect);
  Tween* tween = Tweens::To([h, get] { return h ? (h.get()->*get)() : Vector2(); },
                            [h, set](Vector2 v) {
                              if (h) (h.get()->*set)(v);
                            },
                            endValue, duration);
  return OnComponent(tween, rect, what);
}

}  // namespace

Tween* UITweens::FadeGroup(CanvasGroup* group, float endAlpha, float duration) {
  Handle<CanvasGroup> h(group);
  Tween* tween = Tweens::To([h] { return h ? h->alpha() : 0.0f; },
                            [h](float alpha) {
                              if (h) h->SetAlpha(alpha);
                            },
                            endAlpha, duration);
  return OnComponent(tween, group, "FadeGroup");
}

Tween* UITweens::FadeGraphic(Graphic* graphic, float endAlpha, float duration) {
  Handle<Graphic> h(graphic);
  // Reads and writes the whole colour, although the end value is only an alpha.
  Tween* tween = Tweens::Fade(
      graphic, [h] { return h ? h->color() : Color(); },
      [h](Color color) {
        if (h) h->SetColor(color);
      },
      endAlpha, duration);
  return OnComponent(tween, graphic, "FadeGraphic");
}

Tween* UITweens::AnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
  return RectVector(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    endValue, duration, "AnchorPos");
}

Tween* UITweens::SizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
  return RectVector(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, endValue,
                    duration, "SizeDelta");
}

}  // namespace engine
