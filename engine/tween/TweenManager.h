#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class World;

// The tweens of one world: makes them (reusing killed ones), advances every top-level tween
// once a frame in the frame's tween phase on the clock each one follows, and recycles the
// killed ones after the pass. Reached through World::Service<TweenManager>() or Tweens.
class TweenManager : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  // The manager of the current world, or nullptr when no world is running.
  static TweenManager* Current();

  // A fresh tween of a T value, running from the next frame on.
  template <class T>
  ValueTween<T>* MakeValueTween();
  // A fresh, empty sequence.
  Sequence* MakeSequence();

  // One frame: advances every playing tween by its clock's delta.
  void Update();
  // Kills every top-level tween the test accepts; returns how many.
  int KillWhere(const std::function<bool(const Tween&)>& test, bool complete);
  // How many live top-level tweens the test accepts.
  int CountWhere(const std::function<bool(const Tween&)>& test) const;
  // Top-level tweens that are alive (placed tweens count with their sequence).
  int activeCount() const;
  // Killed tweens kept for reuse.
  int pooledCount() const;
  World& world() const { return world_; }

 private:
  friend class Tween;
  friend class Sequence;

  Tween* Keep(std::unique_ptr<Tween> tween);
  std::unique_ptr<Tween> TakeFromPool(int slot);
  // Takes a top-level tween out of the frame list (to place it in a sequence).
  std::unique_ptr<Tween> Adopt(Tween* tween);
  // Clears a killed tween and keeps it for reuse.
  void Recycle(std::unique_ptr<Tween> tween);
  void NoteKilled() { needsCompact_ = true; }
  void Compact();

  World& world_;
  FrameHook hook_;
  bool updating_ = false;
  bool needsCompact_ = false;
  std::vector<std::unique_ptr<Tween>> active_;
  std::vector<std::unique_ptr<Tween>> graveyard_;
  std::vector<std::unique_ptr<Tween>> pool_[kTweenSlotCount];
};

template <class T>
ValueTween<T>* TweenManager::MakeValueTween() {
  std::unique_ptr<Tween> tween = TakeFromPool(kValueTweenSlot<T>);
  if (!tween) tween = std::make_unique<ValueTween<T>>();
  return static_cast<ValueTween<T>*>(Keep(std::move(tween)));
}

}  // namespace engine
