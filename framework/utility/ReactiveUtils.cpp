/*
 * Wraps the engine's timer streams: each call builds a new stream, subscribes the action to it and
 * returns that subscription, so timers are independent of one another.
 */
#include "framework/utility/ReactiveUtils.h"

#include "engine/rx/Observable.h"

namespace Vandrel::Utility {

engine::Disposable ReactiveUtils::Delay(float second, std::function<void()> action) {
  return engine::Observable::Timer(second).Subscribe(std::move(action));
}

engine::Disposable ReactiveUtils::Interval(float second, std::function<void()> action) {
  return engine::Observable::Interval(second).Subscribe(std::move(action));
}

engine::Disposable ReactiveUtils::Delay(float second, std::function<void()> action,
                                        engine::GameObject* obj) {
  // The lifetime limit is part of the stream before the action subscribes, so destroying the
  // object ends the timer without the caller disposing it.
  return engine::Observable::Timer(second).TakeUntilDestroy(obj).Subscribe(std::move(action));
}

engine::Disposable ReactiveUtils::Interval(float second, std::function<void()> action,
                                           engine::GameObject* obj) {
  return engine::Observable::Interval(second).TakeUntilDestroy(obj).Subscribe(std::move(action));
}

}  // namespace Vandrel::Utility
