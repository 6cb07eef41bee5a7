/*
 * Keeps one tween's clock, loops, callbacks and end of life, leaving the actual values to the
 * virtual Startup and Render. A free tween moves by Advance, a nested one by Seek; both start it
 * when due and go through Place, which replays ended loops and renders the current one. User
 * callbacks run through Call, which drops the tween without further callbacks if its target or
 * link is gone. A killed tween is only marked; ResetForReuse later clears it for another use.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

void LogCallbackFailure(const char* message) {
  Debug::Log(std::string("Exception in tween callback: ") + message);
}

}  // namespace

Tween::Tween(int poolSlot) : poolSlot_(poolSlot) {}

Tween::~Tween() {
  // The shared TweenLife can outlive the tween, so its pointer is cleared for whoever still holds
  // it.
  if (life_) life_->tween = nullptr;
}

void Tween::Begin(TweenManager* manager, std::int64_t frame) {
  manager_ = manager;
  createdFrame_ = frame;
  // A new life record for each use keeps holders from an earlier use from reaching the reused
  // object.
  life_ = std::make_shared<TweenLife>();
  life_->tween = this;
}

// ---------------------------------------------------------------- options

Tween* Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return this;
}

Tween* Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  // Once started, a new delay is stored but no longer holds the tween back.
  if (!started_) delayLeft_ = delay_;
  return this;
}

Tween* Tween::SetLoops(int loops, LoopType loopType) {
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = loopType;
  return this;
}

Tween* Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return this;
}

Tween* Tween::SetId(int id) {
  intId_ = id;
  hasIntId_ = true;
  return this;
}

Tween* Tween::SetId(std::string id) {
  stringId_ = std::move(id);
  hasStringId_ = true;
  return this;
}

Tween* Tween::SetTarget(Object* target) {
  target_ = Handle<Object>(target);
  // The flag tells a target that has gone from one never set; only the first ends the tween.
  hasTarget_ = true;
  return this;
}

Tween* Tween::SetLink(GameObject* owner, LinkBehaviour behaviour) {
  link_ = Handle<GameObject>(owner);
  hasLink_ = true;
  linkBehaviour_ = behaviour;
  return this;
}

Tween* Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return this;
}

Tween* Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return this;
}

Tween* Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return this;
}

Tween* Tween::OnKill(std::function<void()> callback) {
  onKill_ = std::move(callback);
  return this;
}

Tween* Tween::OnStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return this;
}

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (parent_) {
    Debug::Log("Tween: a tween inside a sequence is killed with its sequence, not alone");
    return;
  }
  // With the target or link gone no callback may run, so not even OnKill is called.
  if (!Alive()) {
    Drop();
    return;
  }
  // complete_ is already set while Finish runs its callbacks, so Kill(true) from inside one of
  // them does not enter Finish again.
  if (complete && !complete_) {
    Finish();
    return;
  }
  // Marked before the callback, so a Kill made inside OnKill returns at once.
  MarkKilled();
  Call(onKill_);
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (parent_) {
    Debug::Log("Tween: a tween inside a sequence completes with its sequence, not alone");
    return;
  }
  if (!Alive()) {
    Drop();
    return;
  }
  Finish();
}

void Tween::Pause() {
  playing_ = false;
}

void Tween::Play() {
  playing_ = true;
}

// ---------------------------------------------------------------- time

double Tween::TotalDuration() const {
  if (duration_ <= 0) return 0;
  // Endless tweens have no total, so this is the end of the loop in progress: at 2 s a loop with 3
  // completed, 8.
  if (loops_ < 0) return (completedLoops_ + 1) * static_cast<double>(duration_);
  return loops_ * static_cast<double>(duration_);
}

int Tween::LoopAt(double elapsed) const {
  if (duration_ <= 0) return 0;
  // The tolerance counts a loop as ended when rounding leaves the time a hair short of it.
  int loop = static_cast<int>(std::floor((elapsed + Time::kDueTolerance) / duration_));
  // The last loop is never left: with 3 loops of 2 s, time 6 still gives loop 2, shown at its full
  // 2 s instead of the start of a fourth.
  if (loops_ >= 0) loop = std::min(loop, loops_ - 1);
  return std::max(loop, 0);
}

float Tween::EasedFraction(float loopTime) const {
  // Without a duration the tween is at its end, and the division is avoided.
  if (duration_ <= 0) return 1.0f;
  return EaseValue(ease_, loopTime / duration_, overshoot_);
}

void Tween::StartIfNeeded() {
  if (started_) return;
  // Startup runs once per use, and only after any delay has passed.
  started_ = true;
  Startup();
}

void Tween::Advance(float dt) {
  if (!Alive()) {
    Drop();
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > Time::kDueTolerance) return;
    // Time left over from the delay goes to the tween: 0.1 s of delay and a 0.25 s step leave 0.15
    // s to play.
    dt = std::max(0.0f, -delayLeft_);
    delayLeft_ = 0;
  }
  StartIfNeeded();
  elapsed_ += dt;
  // A tween without duration finishes on its first step, even when set to loop forever.
  if (duration_ <= 0 || (loops_ >= 0 && elapsed_ >= TotalDuration() - Time::kDueTolerance)) {
    Finish();
    return;
  }
  Place(elapsed_, true);
  // A step callback in Place may have killed the tween.
  if (!killed_) Call(onUpdate_);
}

void Tween::Place(double elapsed, bool callbacks) {
  const int loop = LoopAt(elapsed);
  // Each loop passed since the last call is shown at its end and reported, even if one step spans
  // several. At 1 s a loop, going from 0.5 to 2.2 ends loops 0 and 1, then shows 0.2 of loop 2.
  while (completedLoops_ < loop && !killed_) {
    // With Yoyo the odd loops run backwards and so end at 0.
    const bool backwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
    Render(backwards ? 0.0f : duration_, backwards, callbacks);
    OnLoopWrapped(completedLoops_);
    ++completedLoops_;
    if (callbacks && !Call(onStepComplete_)) return;
  }
  if (killed_) return;
  const double loopStart = static_cast<double>(loop) * duration_;
  // The clamp is needed because LoopAt's tolerance can choose a loop whose start is slightly ahead
  // of the elapsed time.
  const float loopTime =
      static_cast<float>(std::clamp(elapsed - loopStart, 0.0, static_cast<double>(duration_)));
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Render(backwards ? duration_ - loopTime : loopTime, backwards, callbacks);
}

// Moves a nested tween to a time on its own clock, in either direction. It never marks the tween
// killed, so a finished one can be rewound.
void Tween::Seek(double local, bool callbacks) {
  if (!started_) {
    // Before its start the tween must stay unstarted, so Startup does not run too early.
    if (local < 0) return;
    StartIfNeeded();
  }
  local = std::max(0.0, local);
  const double total = loops_ < 0 ? duration_ : TotalDuration();
  if (local >= total - Time::kDueTolerance) {
    elapsed_ = total;
    Place(total, callbacks);
    // Completion is reported once until a seek to an earlier time or a new pass of the sequence
    // clears the flag.
    if (!complete_) {
      complete_ = true;
      if (callbacks && Call(onUpdate_)) Call(onComplete_);
    }
    return;
  }
  complete_ = false;
  // Place can only count loops upwards. At 1 s a loop, going from 2.5 to 1.2 resets the count from
  // 2 to 0, replays loop 0 and shows 0.2 of loop 1.
  if (local < elapsed_) completedLoops_ = 0;  // the sequence went back: replay the loops
  elapsed_ = local;
  Place(local, callbacks);
  if (callbacks) Call(onUpdate_);
}

void Tween::Finish() {
  // A tween completed during its delay still has to run Startup before its end can be shown.
  StartIfNeeded();
  // Set before any callback, so a Complete called from one returns at once.
  complete_ = true;
  elapsed_ = TotalDuration();
  Place(elapsed_, true);
  if (killed_) return;
  // Call returns true even when the callback killed the tween while its target lives, so killed_
  // is tested separately after each one.
  if (!Call(onUpdate_) || killed_) return;
  if (!Call(onStepComplete_) || killed_) return;
  if (!Call(onComplete_) || killed_) return;
  MarkKilled();
  Call(onKill_);
}

// ---------------------------------------------------------------- life

bool Tween::Alive() const {
  if (hasTarget_ && !target_) return false;
  if (hasLink_) {
    GameObject* owner = link_.get();
    if (!owner) return false;
    // An inactive parent also counts as disabled here, since the whole hierarchy is asked.
    if (linkBehaviour_ == LinkBehaviour::KillOnDisable && !owner->activeInHierarchy()) {
      return false;
    }
  }
  return TargetsAlive();
}

bool Tween::TargetsAlive() const {
  return true;
}

// Checks life before and after the callback, which may itself destroy the target. False means the
// tween was dropped or already dead and the caller must stop. An exception is logged and goes no
// further, so one bad callback does not stop the caller; an empty callback counts as success.
bool Tween::Call(const std::function<void()>& callback) {
  if (!Alive()) {
    Drop();
    return false;
  }
  if (!callback) return true;
  try {
    callback();
  } catch (const std::exception& error) {
    LogCallbackFailure(error.what());
  } catch (...) {
    LogCallbackFailure("unknown exception");
  }
  if (!Alive()) {
    Drop();
    return false;
  }
  return true;
}

// Ends the tween without OnKill, unlike Kill.
void Tween::Drop() {
  if (killed_) return;
  MarkKilled();
}

void Tween::MarkKilled() {
  if (killed_) return;
  killed_ = true;
  // From here on, holders of the life record see no tween, although the object still exists.
  if (life_) life_->tween = nullptr;
  // Nested tweens are not reported to the manager, as their sequence owns them.
  if (manager_ && !parent_) manager_->NoteKilled();
}

// Puts every per-use setting back to its default; a field added to Tween and missed here would
// leak into the next use. manager_ and poolSlot_ are kept.
void Tween::ResetForReuse() {
  duration_ = 0;
  speedBased_ = false;
  started_ = false;
  killed_ = false;
  complete_ = false;
  ease_ = kDefaultEase;
  overshoot_ = kDefaultOvershoot;
  parent_ = nullptr;
  if (life_) life_->tween = nullptr;
  life_.reset();
  createdFrame_ = 0;
  delay_ = 0;
  delayLeft_ = 0;
  elapsed_ = 0;
  loops_ = 1;
  completedLoops_ = 0;
  loopType_ = LoopType::Restart;
  unscaled_ = false;
  playing_ = true;
  hasIntId_ = false;
  hasStringId_ = false;
  intId_ = 0;
  stringId_.clear();
  target_.reset();
  hasTarget_ = false;
  link_.reset();
  hasLink_ = false;
  linkBehaviour_ = LinkBehaviour::KillOnDestroy;
  // Emptying the callbacks also frees whatever they captured.
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  onStepComplete_ = nullptr;
}

}  // namespace engine
