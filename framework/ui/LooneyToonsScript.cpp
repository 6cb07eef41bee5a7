/*
 * Animates the width of a rectangle to cover and uncover the reload. CloseTheCircle ends in
 * Closed, which raises the event, and OpenTheCircle allows the next close.
 */
#include "framework/ui/LooneyToonsScript.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventRunner.h"

using Vandrel::Managers::Events::EventRunner;

void LooneyToonsScript::Awake() {
  // Must run before the first open, which takes this width as its target.
  if (looneyToonsTransition) _ltTransitionWidth = looneyToonsTransition->sizeDelta().x;
}

void LooneyToonsScript::CloseTheCircle(float appearTime, bool finishGame) {
  if (closed_) return;
  _currentTransitionTween.Kill();
  engine::Handle<LooneyToonsScript> self(this);
  engine::Tween* close = TweenWidth(0.0f, appearTime);
  if (!close) return;
  close->OnComplete([self, finishGame] {
    if (self) self->Closed(finishGame);
  });
  _currentTransitionTween = close;
}

void LooneyToonsScript::OpenTheCircle(float disappearTime) {
  _currentTransitionTween.Kill();
  closed_ = false;
  _currentTransitionTween = TweenWidth(_ltTransitionWidth, disappearTime);
}

engine::Tween* LooneyToonsScript::TweenWidth(float target, float duration) {
  engine::RectTransform* rect = looneyToonsTransition.get();
  if (!rect) return nullptr;
  // A tween starts from the present width: a close stopped at 400 of 1000 reopens from 400 to
  // 1000, over the full duration.
  const float from = rect->sizeDelta().x;
  engine::Handle<engine::RectTransform> handle(rect);
  auto setWidth = [handle](float width) {
    if (handle) handle->SetSizeDelta(engine::Vector2(width, handle->sizeDelta().y));
  };
  return engine::Tweens::ToTarget<float>(
             rect, [from] { return from; }, setWidth, target, duration)
      ->SetUpdate(true);
}

void LooneyToonsScript::Closed(bool finishGame) {
  // Set before the event is raised, so a handler that asks for another close is ignored.
  closed_ = true;
  if (finishGame) {
    EventRunner::LevelFinish();
  } else {
    EventRunner::LevelRestart();
  }
}
