#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/RxSubscription.h"

namespace engine {

class Component;
class Object;

// A stream of ticks on the main thread, described by value and started by Subscribe:
//   Observable::Timer(2).Subscribe([h] { ... }).AddTo(gameObject());
//   updater = Observable::EveryUpdate().TakeUntilDisable(this).Subscribe([this] { Step(); });
// Timers and intervals count game time unless made unscaled, so they stand still at time
// scale 0. Ticks are delivered once a frame in the frame's timer phase, starting in the frame
// after the subscription; an interval ticks at most once a frame (one of 0 or less ticks
// every frame in which its clock moved). The tick value is a count from 0.
class Observable {
 public:
  // One tick `seconds` after subscribing, then completion.
  static Observable Timer(double seconds, bool unscaled = false);
  // A tick every `seconds`, without end.
  static Observable Interval(double seconds, bool unscaled = false);
  // A tick every frame.
  static Observable EveryUpdate();

  // Ends the stream (calling on-completed) when the component stops being active and
  // enabled; silently if it is destroyed. A component already disabled ends it at once.
  Observable TakeUntilDisable(Component* component) const;
  // Ends the stream silently when the object is destroyed.
  Observable TakeUntilDestroy(Object* object) const;

  // Starts the stream in the current world; onNext receives each tick's value.
  Disposable Subscribe(std::function<void(std::int64_t)> onNext,
                       std::function<void()> onCompleted = {}) const;
  // The same for a callback that ignores the value.
  Disposable Subscribe(std::function<void()> onNext, std::function<void()> onCompleted = {}) const;

 private:
  explicit Observable(RxStreamKind kind, double seconds = 0, bool unscaled = false)
      : kind_(kind), seconds_(seconds), unscaled_(unscaled) {}

  RxStreamKind kind_;
  double seconds_;
  bool unscaled_;
  Handle<Object> destroyOwner_;
  bool hasDestroyOwner_ = false;
  Handle<Component> disableOwner_;
  bool hasDisableOwner_ = false;
};

}  // namespace engine
