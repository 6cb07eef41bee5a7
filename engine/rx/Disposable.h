#pragma once

#include <memory>

#include "engine/rx/RxSubscription.h"

namespace engine {

class Object;

// The caller's hold on a subscription: Dispose ends it (a timer that has not fired never
// fires, an interval stops). Copies share the subscription; an empty or ended one does
// nothing, so disposing twice, or after the world is gone, is harmless.
class Disposable {
 public:
  // A handle to no subscription (already disposed).
  Disposable() = default;
  // A handle to a subscription started by Observable::Subscribe.
  explicit Disposable(std::weak_ptr<RxSubscription> subscription)
      : subscription_(std::move(subscription)) {}

  // Ends the subscription without further calls.
  void Dispose();
  // True once the subscription has ended (or when there never was one).
  bool IsDisposed() const;
  // Ends the subscription silently when `owner` (an object or a component) is destroyed;
  // a missing or already destroyed owner ends it now. Returns this handle.
  Disposable AddTo(Object* owner) const;

 private:
  std::weak_ptr<RxSubscription> subscription_;
};

}  // namespace engine
