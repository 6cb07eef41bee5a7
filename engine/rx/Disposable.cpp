/*
 * Ends subscriptions by setting a flag on their record, held only weakly: once the record is gone,
 * it counts as disposed.
 */
#include "engine/rx/Disposable.h"

namespace engine {

void Disposable::Dispose() {
  if (auto subscription = subscription_.lock()) subscription->disposed = true;
  subscription_.reset();
}

bool Disposable::IsDisposed() const {
  auto subscription = subscription_.lock();
  return !subscription || subscription->disposed;
}

// Replaces an owner set earlier, including one from TakeUntilDestroy.
Disposable Disposable::AddTo(Object* owner) const {
  if (auto subscription = subscription_.lock()) {
    subscription->destroyOwner = Handle<Object>(owner);
    subscription->hasDestroyOwner = true;
    if (!owner || !owner->alive()) subscription->disposed = true;
  }
  return *this;
}

}  // namespace engine
