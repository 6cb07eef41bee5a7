#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"
#include "engine/rx/RxSubscription.h"

namespace engine {

class World;

// The reactive subscriptions of one world: checks each one once a frame in the frame's
// timer phase (after routines and delayed calls by name), fires the ticks that are due and
// drops the ended ones after the pass.
class RxScheduler : public WorldService {
 public:
  explicit RxScheduler(World& world);
  ~RxScheduler() override;

  // The scheduler of the current world, or nullptr when no world is running.
  static RxScheduler* Current();

  // Starts a subscription whose `due` holds seconds from now; returns the weak reference a
  // Disposable keeps.
  std::weak_ptr<RxSubscription> Add(std::shared_ptr<RxSubscription> subscription);
  // One frame of ticks.
  void Update();
  // Subscriptions that have not ended.
  int liveCount() const;

 private:
  // False (and the subscription ended) when an owner it is bound to is gone or disabled.
  bool OwnersHold(RxSubscription& subscription);
  void Tick(RxSubscription& subscription, double now);
  void Fire(RxSubscription& subscription, std::int64_t value);
  void Complete(RxSubscription& subscription);
  void Compact();

  World& world_;
  FrameHook hook_;
  std::vector<std::shared_ptr<RxSubscription>> subscriptions_;
  std::vector<std::shared_ptr<RxSubscription>> ended_;
};

}  // namespace engine
