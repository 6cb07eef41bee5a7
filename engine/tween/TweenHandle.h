#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// A weak reference to a tween: reads empty once the tween is killed (it finished, was
// killed, or lost its target), so a stored handle never reaches a reused tween. Every
// operation on an empty handle does nothing.
class TweenHandle {
 public:
  // An empty handle.
  TweenHandle() = default;
  TweenHandle(std::nullptr_t) {}
  // Watches a tween (empty when it is null or already killed).
  TweenHandle(Tween* tween);

  // The tween, or nullptr once it has been killed or when the handle was never set.
  Tween* get() const { return life_ ? life_->tween : nullptr; }
  Tween* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Kills the tween (completing it first when asked); harmless when empty.
  void Kill(bool complete = false) const;
  // Jumps the tween to its end and kills it; harmless when empty.
  void Complete() const;
  // Whether the tween is alive / alive, not paused and not at its end.
  bool IsActive() const { return get() != nullptr; }
  bool IsPlaying() const;
  // Forgets the tween.
  void reset() { life_.reset(); }

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.get() == b.get(); }

 private:
  std::shared_ptr<TweenLife> life_;
};

}  // namespace engine
