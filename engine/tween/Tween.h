#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Sequence;
class Tween;
class TweenManager;

// What a tween does at the end of each loop: start over, play back, or go on from where
// it stopped (the change added again).
enum class LoopType { Restart, Yoyo, Incremental };

// When a tween bound to an owner object (SetLink) is killed without completing.
enum class LinkBehaviour {
  KillOnDestroy,  // when the owner is destroyed
  KillOnDisable,  // also when the owner stops being active in the hierarchy
};

// Shared by a tween and every TweenHandle to it; cleared when the tween is killed.
struct TweenLife {
  Tween* tween = nullptr;
};

// One running animation of a value over time (a ValueTween) or of a timeline of tweens
// and callbacks (a Sequence). Made by Tweens; owned by the world's TweenManager, which
// advances it once a frame and recycles it after it is killed. Keep a TweenHandle, not a
// Tween*, beyond the call that made it: a finished tween is killed and its memory reused.
//
// A tween starts counting from the clock reading at which it was made: its first update
// comes in the first tween phase of a later frame. A tween with a target or an owner
// (SetTarget, SetLink) whose object is destroyed is killed without completing, and none of
// its callbacks run again.
class Tween {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Shapes the progress with an ease (Back eases use the overshoot).
  Tween* SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Waits this many seconds before starting; start values are read when the wait ends.
  Tween* SetDelay(float seconds);
  // Plays this many times (-1: forever), each loop in the given way.
  Tween* SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // Follows unscaled time (runs at time scale 0) when true, game time when false.
  Tween* SetUpdate(bool unscaled);
  // Tags the tween for Tweens::Kill by id; an int and a string id are told apart.
  Tween* SetId(int id);
  Tween* SetId(std::string id);
  // The object the tween animates: Tweens::Kill(target) finds it, and it dies with it.
  Tween* SetTarget(Object* target);
  // Binds the tween to an owner: killed without completing when the owner goes.
  Tween* SetLink(GameObject* owner, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
  // Takes the duration as a speed (units, or degrees, per second); the time then follows
  // from the distance when the tween starts.
  Tween* SetSpeedBased(bool speedBased = true);
  // Called after every update of the value.
  Tween* OnUpdate(std::function<void()> callback);
  // Called when the tween reaches its end (or is completed).
  Tween* OnComplete(std::function<void()> callback);
  // Called when the tween is killed, also after it completed; never for a dead target.
  Tween* OnKill(std::function<void()> callback);
  // Called at the end of every loop.
  Tween* OnStepComplete(std::function<void()> callback);

  // Stops the tween for good; with complete, first jumps to its end and runs on-complete.
  // Harmless on a tween that is already killed. Tweens inside a sequence die with it.
  void Kill(bool complete = false);
  // Jumps to the end, runs on-complete, then kills the tween.
  void Complete();
  // Holds the tween where it is / lets it go on.
  void Pause();
  void Play();

  // False once the tween has been killed (it finished, or was killed or dropped).
  bool IsActive() const { return !killed_; }
  // Active, not paused and not yet at its end.
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  // True once the end was reached.
  bool IsComplete() const { return complete_; }
  // True for a tween placed inside a sequence.
  bool IsNested() const { return parent_ != nullptr; }
  // Seconds of one loop (for a speed-based tween, the speed until it starts).
  float duration() const { return duration_; }
  // Seconds played since the start delay ended, over all loops.
  float elapsed() const { return static_cast<float>(elapsed_); }
  // How many times it plays (-1: forever).
  int loops() const { return loops_; }
  // What it does at the end of each loop.
  LoopType loopType() const { return loopType_; }
  // The ease shaping its progress.
  Ease ease() const { return ease_; }
  // Seconds it waits before starting.
  float delay() const { return delay_; }
  // True when it follows unscaled time.
  bool unscaled() const { return unscaled_; }
  // The target object, or nullptr when none was set or it is gone.
  Object* target() const { return target_.get(); }
  // Whether the tween carries this id.
  bool HasId(int id) const { return hasIntId_ && intId_ == id; }
  bool HasId(std::string_view id) const { return hasStringId_ && stringId_ == id; }
  // The life record TweenHandle watches.
  const std::shared_ptr<TweenLife>& life() const { return life_; }

 protected:
  friend class TweenManager;
  friend class Sequence;

  // poolSlot names the manager's free list this kind of tween returns to.
  explicit Tween(int poolSlot);

  // Reads start values and settles the duration; called once, when the tween starts.
  virtual void Startup() {}
  // Shows the state at loopTime seconds into one loop (already mirrored for a backward
  // yoyo loop). callbacks is false when nested callbacks must stay silent.
  virtual void Render(float loopTime, bool backwards, bool callbacks) = 0;
  // One loop ended and the next begins (incremental loops move on here).
  virtual void OnLoopWrapped(int endedLoop) {}
  // Whether every object this tween touches is still there.
  virtual bool TargetsAlive() const;
  // Releases captured state before the tween is reused.
  virtual void ResetForReuse();
  // Marks this tween (and anything inside it) dead for every handle.
  virtual void MarkKilled();

  // The eased progress at loopTime seconds into a loop (1 for a zero-length tween).
  float EasedFraction(float loopTime) const;
  // Runs a callback unless the tween's objects are gone; false when they are (the tween
  // has then been dropped without callbacks).
  bool Call(const std::function<void()>& callback);

  float duration_ = 0;
  bool speedBased_ = false;
  bool started_ = false;
  bool killed_ = false;
  bool complete_ = false;
  Ease ease_ = kDefaultEase;
  float overshoot_ = kDefaultOvershoot;
  TweenManager* manager_ = nullptr;
  Sequence* parent_ = nullptr;

 private:
  // Starts a fresh life for a tween taken from the pool.
  void Begin(TweenManager* manager, std::int64_t frame);
  // The top-level frame step by dt seconds of its clock.
  void Advance(float dt);
  // Places a nested tween at `local` seconds since its start within its sequence.
  void Seek(double local, bool callbacks);
  // Shows the state at `elapsed` seconds, stepping through the loops passed on the way.
  void Place(double elapsed, bool callbacks);
  // Reaches the end: final state, on-update, on-complete, then kill.
  void Finish();
  // Kills without any callback (a target or owner is gone).
  void Drop();
  // Whether the target and owner are still there (and the owner active, if asked).
  bool Alive() const;
  // Seconds over all loops; infinite loops count the loop in progress.
  double TotalDuration() const;
  int LoopAt(double elapsed) const;
  void StartIfNeeded();

  int poolSlot_;
  std::shared_ptr<TweenLife> life_;
  std::int64_t createdFrame_ = 0;
  float delay_ = 0;
  float delayLeft_ = 0;
  double elapsed_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool playing_ = true;
  bool hasIntId_ = false;
  bool hasStringId_ = false;
  int intId_ = 0;
  std::string stringId_;
  Handle<Object> target_;
  bool hasTarget_ = false;
  Handle<GameObject> link_;
  bool hasLink_ = false;
  LinkBehaviour linkBehaviour_ = LinkBehaviour::KillOnDestroy;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
  std::function<void()> onKill_;
  std::function<void()> onStepComplete_;
};

}  // namespace engine
