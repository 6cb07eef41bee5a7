/*
 * Runs timer, interval and per-frame streams in one pass over a list of shared records. Add turns
 * a relative delay into a clock reading and appends the record; Update, called by the frame hook,
 * checks the owners, lets Tick decide whether a value is due and has Compact drop what ended.
 * Within the pass, ending a stream sets its disposed flag and leaves the record in the list, so
 * callbacks can end streams without moving the ones still to be visited.
 */
#include "engine/rx/RxScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Runs a subscriber's callback; a failure is logged and the other subscriptions go on.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Debug::Log(std::string("Exception in reactive subscriber: ") + error.what());
  } catch (...) {
    Debug::Log("Exception in reactive subscriber: unknown exception");
  }
}

}  // namespace

RxScheduler::RxScheduler(World& world) : world_(world) {
  hook_ = FrameHook(world_, FramePhase::Timers, HookOrder::kReactiveTimers, [this] { Update(); });
}

// The flags are set before the list is cleared, so code still holding a record sees it as ended.
RxScheduler::~RxScheduler() {
  for (auto& subscription : subscriptions_) subscription->disposed = true;
  subscriptions_.clear();
}

RxScheduler* RxScheduler::Current() {
  World* world = World::Current();
  return world ? &world->Service<RxScheduler>() : nullptr;
}

std::weak_ptr<RxSubscription> RxScheduler::Add(std::shared_ptr<RxSubscription> subscription) {
  const WorldClocks& clocks = world_.clocks();
  const double now = subscription->unscaled ? clocks.unscaledTime : clocks.time;
  // A timer with a due of 2, added at clock reading 10, waits for reading 12.
  subscription->due += now;
  subscription->lastClock = now;
  subscription->createdFrame = clocks.frameCount;
  // A record whose owner is already gone or disabled is still added, but flagged, and the next
  // Compact frees it. The flag is set without Complete, so onCompleted does not run from here.
  if (subscription->hasDestroyOwner && !subscription->destroyOwner) subscription->disposed = true;
  if (subscription->hasDisableOwner) {
    Component* owner = subscription->disableOwner.get();
    if (!owner || !owner->isActiveAndEnabled()) subscription->disposed = true;
  }
  std::weak_ptr<RxSubscription> watched = subscription;
  subscriptions_.push_back(std::move(subscription));
  return watched;
}

void RxScheduler::Update() {
  const WorldClocks& clocks = world_.clocks();
  // Callbacks may call Add and so grow the vector. The count is fixed here to leave new records
  // for the next frame, and the loop holds a reference to the record, not to its slot, which a
  // reallocation would move.
  const size_t count = subscriptions_.size();
  for (size_t i = 0; i < count; ++i) {
    RxSubscription& subscription = *subscriptions_[i];
    if (subscription.disposed || subscription.createdFrame == clocks.frameCount) continue;
    if (!OwnersHold(subscription)) continue;
    const double now = subscription.unscaled ? clocks.unscaledTime : clocks.time;
    Tick(subscription, now);
    subscription.lastClock = now;
  }
  Compact();
}

void RxScheduler::Tick(RxSubscription& subscription, double now) {
  switch (subscription.kind) {
    case RxStreamKind::EveryUpdate:
      Fire(subscription, subscription.count++);
      break;
    case RxStreamKind::Timer:
      if (now + Time::kDueTolerance < subscription.due) break;
      // If this tick's callback disposes the subscription, Complete finds the flag set and skips
      // onCompleted.
      Fire(subscription, 0);
      Complete(subscription);
      break;
    case RxStreamKind::Interval:
      if (subscription.period <= 0) {
        if (now > subscription.lastClock) Fire(subscription, subscription.count++);
      } else if (now + Time::kDueTolerance >= subscription.due) {
        // The next due time follows from the last one, not from now, so late frames do not shift
        // the rhythm: with period 1 and due 5, a tick at 5.3 sets due to 6.
        subscription.due += subscription.period;
        Fire(subscription, subscription.count++);
      }
      break;
  }
}

bool RxScheduler::OwnersHold(RxSubscription& subscription) {
  if (subscription.hasDestroyOwner && !subscription.destroyOwner) {
    subscription.disposed = true;
    return false;
  }
  if (subscription.hasDisableOwner) {
    Component* owner = subscription.disableOwner.get();
    if (!owner) {
      subscription.disposed = true;
      return false;
    }
    if (!owner->isActiveAndEnabled()) {
      Complete(subscription);
      return false;
    }
  }
  return true;
}

void RxScheduler::Fire(RxSubscription& subscription, std::int64_t value) {
  if (subscription.disposed || !OwnersHold(subscription) || !subscription.onNext) return;
  Guarded([&] { subscription.onNext(value); });
}

void RxScheduler::Complete(RxSubscription& subscription) {
  if (subscription.disposed) return;
  // Set before the callback runs, so onCompleted cannot complete the same stream a second time.
  subscription.disposed = true;
  if (subscription.onCompleted) Guarded([&] { subscription.onCompleted(); });
}

int RxScheduler::liveCount() const {
  int live = 0;
  for (const auto& subscription : subscriptions_) {
    if (!subscription->disposed) ++live;
  }
  return live;
}

// Survivors slide down in order, so A, ended, B becomes A, B and ticks keep their subscription
// order.
void RxScheduler::Compact() {
  size_t kept = 0;
  bool anyEnded = false;
  for (size_t i = 0; i < subscriptions_.size(); ++i) {
    if (subscriptions_[i]->disposed) {
      ended_.push_back(std::move(subscriptions_[i]));
      anyEnded = true;
      continue;
    }
    if (kept != i) subscriptions_[kept] = std::move(subscriptions_[i]);
    ++kept;
  }
  if (!anyEnded) return;
  subscriptions_.resize(kept);
  // Freeing a record releases what its callbacks captured: only once the list is settled.
  ended_.clear();
}

}  // namespace engine
