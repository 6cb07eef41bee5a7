/*
 * Describes timed and per-update streams as plain values; nothing runs until Subscribe copies the
 * description into a new record and hands it to the current scheduler. One description can
 * therefore be subscribed several times, each with its own record.
 */
#include "engine/rx/Observable.h"

#include "engine/core/Debug.h"
#include "engine/rx/RxScheduler.h"

namespace engine {

Observable Observable::Timer(double seconds, bool unscaled) {
  return Observable(RxStreamKind::Timer, seconds, unscaled);
}

Observable Observable::Interval(double seconds, bool unscaled) {
  return Observable(RxStreamKind::Interval, seconds, unscaled);
}

Observable Observable::EveryUpdate() {
  return Observable(RxStreamKind::EveryUpdate);
}

// Works on a copy, so the observable it is called on stays unbound; a second call replaces the
// component.
Observable Observable::TakeUntilDisable(Component* component) const {
  Observable bound = *this;
  bound.disableOwner_ = Handle<Component>(component);
  bound.hasDisableOwner_ = true;
  return bound;
}

Observable Observable::TakeUntilDestroy(Object* object) const {
  Observable bound = *this;
  bound.destroyOwner_ = Handle<Object>(object);
  bound.hasDestroyOwner_ = true;
  return bound;
}

Disposable Observable::Subscribe(std::function<void(std::int64_t)> onNext,
                                 std::function<void()> onCompleted) const {
  RxScheduler* scheduler = RxScheduler::Current();
  if (!scheduler) {
    Debug::Log("Observable.Subscribe: no world is running");
    return Disposable();
  }
  auto subscription = std::make_shared<RxSubscription>();
  subscription->kind = kind_;
  subscription->unscaled = unscaled_;
  // Timer(2) gets period 0 and due 2, Interval(0.5) gets 0.5 for both, and EveryUpdate gets 0 for
  // both.
  subscription->period = kind_ == RxStreamKind::Interval ? seconds_ : 0;
  subscription->due = kind_ == RxStreamKind::EveryUpdate ? 0 : seconds_;
  subscription->onNext = std::move(onNext);
  subscription->onCompleted = std::move(onCompleted);
  subscription->destroyOwner = destroyOwner_;
  subscription->hasDestroyOwner = hasDestroyOwner_;
  subscription->disableOwner = disableOwner_;
  subscription->hasDisableOwner = hasDisableOwner_;
  return Disposable(scheduler->Add(std::move(subscription)));
}

Disposable Observable::Subscribe(std::function<void()> onNext,
                                 std::function<void()> onCompleted) const {
  return Subscribe(
      [onNext = std::move(onNext)](std::int64_t) {
        // The wrapper itself is never empty, so an empty callback has to be caught here, or
        // calling it would throw.
        if (onNext) onNext();
      },
      std::move(onCompleted));
}

}  // namespace engine
