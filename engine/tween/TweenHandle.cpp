/*
 * Copies a tween's shared life record into the handle and forwards calls only while that record
 * still points at a tween.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle::TweenHandle(Tween* tween) {
  if (tween && tween->IsActive()) life_ = tween->life();
}

void TweenHandle::Kill(bool complete) const {
  if (Tween* tween = get()) tween->Kill(complete);
}

void TweenHandle::Complete() const {
  if (Tween* tween = get()) tween->Complete();
}

bool TweenHandle::IsPlaying() const {
  Tween* tween = get();
  return tween && tween->IsPlaying();
}

}  // namespace engine
