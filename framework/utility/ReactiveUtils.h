#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"

namespace Vandrel::Utility {

// One-shot and repeating timers on game time (they stand still at time scale 0), with the
// subscription optionally ending when a scene object is destroyed. Disposing the returned
// subscription ends it.
class ReactiveUtils {
 public:
  ReactiveUtils() = delete;

  // Runs `action` once, `second` seconds from now.
  static engine::Disposable Delay(float second, std::function<void()> action);
  // Runs `action` every `second` seconds, without end.
  static engine::Disposable Interval(float second, std::function<void()> action);
  // The same, ending also when `obj` is destroyed.
  static engine::Disposable Delay(float second, std::function<void()> action,
                                  engine::GameObject* obj);
  static engine::Disposable Interval(float second, std::function<void()> action,
                                     engine::GameObject* obj);
};

}  // namespace Vandrel::Utility
