#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// Which stream a subscription follows.
enum class RxStreamKind {
  Timer,        // one tick when its time has passed, then it completes
  Interval,     // a tick every period, without end
  EveryUpdate,  // a tick every frame
};

// The scheduler's record of one subscription: what it waits for, what it calls and what it
// is bound to. Disposables watch it weakly; the scheduler owns it until it ends.
struct RxSubscription {
  RxStreamKind kind = RxStreamKind::Timer;
  bool unscaled = false;   // follows unscaled time rather than game time
  double due = 0;          // clock reading of the next timer or interval tick
  double period = 0;       // seconds between interval ticks (0 or less: every frame)
  double lastClock = 0;    // clock reading at the previous check
  std::int64_t count = 0;  // ticks so far; the value handed to onNext
  std::int64_t createdFrame = 0;
  std::function<void(std::int64_t)> onNext;
  std::function<void()> onCompleted;
  Handle<Object> destroyOwner;  // ends silently when this object is destroyed
  bool hasDestroyOwner = false;
  Handle<Component> disableOwner;  // completes when this component stops being enabled
  bool hasDisableOwner = false;
  bool disposed = false;
};

}  // namespace engine
