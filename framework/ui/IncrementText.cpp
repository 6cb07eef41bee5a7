/*
 * Counts a number up or down in a text. SetValue starts a tween that reads current_ and hands each
 * new value to Show, which stores it and writes the text.
 */
#include "framework/ui/IncrementText.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void IncrementText::Show(float value) {
  current_ = value;
  if (myText) {
    // The cast to an integer keeps decimals out of the text: 12.9 is written as 12 and -2.7 as -2.
    myText->SetText(before + std::to_string(static_cast<long long>(std::trunc(value))) + after);
  } else {
    engine::Debug::Log("IncrementText on '" + name() + "': no text to write");
  }
}

void IncrementText::SetValue(float from, float to) {
  // Two tweens would both write current_ and the text, so the old one must go first.
  incrementTween.Kill();
  current_ = from;
  engine::Handle<IncrementText> self(this);
  incrementTween = engine::Tweens::To([self] { return self ? self->current_ : 0.0f; },
                                      [self](float value) {
                                        if (self) self->Show(value);
                                      },
                                      to, duration)
                       ->SetEase(ease)
                       ->SetUpdate(true)
                       ->SetLink(gameObject());
}
