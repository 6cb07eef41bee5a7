#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Tells every component of the receiver's object about the other collider.
void Tell(Collider* receiver, Collider* other, bool enter) {
  if (!receiver->alive() || !other->alive()) return;
  const auto& parts = receiver->gameObject()->components();
  for (size_t i = 0; i < parts.size(); ++i) {
    Component* part = parts[i].get();
    if (!part->alive()) continue;
    if (enter) {
      World::SafeCall("OnTriggerEnter", part, [part, other] { part->OnTriggerEnter(other); });
    } else {
      World::SafeCall("OnTriggerExit", part, [part, other] { part->OnTriggerExit(other); });
    }
  }
}

bool Involves(Collider* a, Collider* b, const Collider& collider) {
  return a == &collider || b == &collider;
}

}  // namespace

void TriggerTracker::Overlap(Collider& trigger, Collider& other) {
  const ObjectId a = trigger.id(), b = other.id();
  current_.push_back(Pair{std::min(a, b), std::max(a, b), &trigger, &other});
}

bool TriggerTracker::Before(const Pair& a, const Pair& b) {
  return a.low != b.low ? a.low < b.low : a.high < b.high;
}

void TriggerTracker::EndStep() {
  std::sort(current_.begin(), current_.end(), Before);
  Compare();
  previous_.swap(current_);
  current_.clear();
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!calls_[i].cancelled) Send(calls_[i]);
  }
  calls_.clear();
}

void TriggerTracker::Compare() {
  calls_.clear();
  size_t i = 0, j = 0;
  // Exits first, in pair order.
  while (i < previous_.size()) {
    while (j < current_.size() && Before(current_[j], previous_[i])) ++j;
    const bool still = j < current_.size() && !Before(previous_[i], current_[j]);
    if (!still) calls_.push_back(Call{previous_[i].trigger, previous_[i].other, false, false});
    ++i;
  }
  i = 0;
  j = 0;
  while (j < current_.size()) {
    while (i < previous_.size() && Before(previous_[i], current_[j])) ++i;
    const bool before = i < previous_.size() && !Before(current_[j], previous_[i]);
    if (!before) calls_.push_back(Call{current_[j].trigger, current_[j].other, true, false});
    ++j;
  }
}

void TriggerTracker::Send(const Call& call) {
  Tell(call.trigger, call.other, call.enter);
  Tell(call.other, call.trigger, call.enter);
}

void TriggerTracker::Forget(const Collider& collider) {
  auto involves = [&collider](const Pair& pair) {
    return Involves(pair.trigger, pair.other, collider);
  };
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
  current_.erase(std::remove_if(current_.begin(), current_.end(), involves), current_.end());
  for (Call& call : calls_) {
    if (Involves(call.trigger, call.other, collider)) call.cancelled = true;
  }
}

}  // namespace engine
