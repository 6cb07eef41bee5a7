#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Tells every component of the receiver about the other collider.
void Tell(GameObject* receiver, Collider* other, bool enter) {
  if (!receiver || !receiver->alive() || !other->alive()) return;
  const auto& parts = receiver->components();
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

}  // namespace

TriggerTracker::TriggerTracker() = default;

TriggerTracker::~TriggerTracker() = default;

void TriggerTracker::Overlap(Collider& trigger, Collider& other) {
  const ObjectId a = trigger.id(), b = other.id();
  Pair pair{std::min(a, b), std::max(a, b), {}};
  pair.sides[0].collider = &trigger;
  pair.sides[1].collider = &other;
  current_.push_back(std::move(pair));
}

bool TriggerTracker::Before(const Pair& a, const Pair& b) {
  return a.low != b.low ? a.low < b.low : a.high < b.high;
}

TriggerTracker::Side TriggerTracker::Describe(Collider& collider) {
  Side side;
  side.collider = &collider;
  GameObject* own = collider.gameObject();
  const Rigidbody* rigidbody = collider.attachedRigidbody();
  GameObject* body = rigidbody ? rigidbody->gameObject() : own;
  side.body = body->id();
  side.listeners[0] = own;
  side.listenerIds[0] = own->id();
  if (body != own) {
    side.listeners[1] = body;
    side.listenerIds[1] = body->id();
  }
  return side;
}

void TriggerTracker::EndStep() {
  std::sort(current_.begin(), current_.end(), Before);
  Compare();
  exits_.clear();
  enters_.clear();
  // New overlaps count before ended ones, so a body that moves from one collider of a
  // receiver's to another in one step stays in contact without an exit and an enter.
  int group = 0;
  for (const Pair* pair : begun_) Count(*pair, +1, false, group++);
  for (const Pair* pair : ended_) Count(*pair, -1, false, group++);
  previous_.swap(current_);
  current_.clear();
  calls_.clear();
  calls_.insert(calls_.end(), exits_.begin(), exits_.end());
  calls_.insert(calls_.end(), enters_.begin(), enters_.end());
  for (size_t i = 0; i < calls_.size(); ++i) {
    sendingGroup_ = calls_[i].group;
    if (!calls_[i].cancelled) Tell(calls_[i].receiver.get(), calls_[i].other, calls_[i].enter);
  }
  sendingGroup_ = -1;
  calls_.clear();
}

// Walks last step's and this step's sorted pairs together: pairs only in the last step
// ended, pairs only in this one begun; pairs in both keep what was found out about them.
void TriggerTracker::Compare() {
  begun_.clear();
  ended_.clear();
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && Before(previous_[i], current_[j]))) {
      ended_.push_back(&previous_[i++]);
    } else if (i == previous_.size() || Before(current_[j], previous_[i])) {
      Pair& pair = current_[j++];
      for (Side& side : pair.sides) side = Describe(*side.collider);
      begun_.push_back(&pair);
    } else {
      for (int s = 0; s < 2; ++s) current_[j].sides[s] = previous_[i].sides[s];
      ++i;
      ++j;
    }
  }
}

// Adds or takes away one overlap from the contacts of every receiver on both sides; a
// contact that starts or ends makes a call unless `silent`.
void TriggerTracker::Count(const Pair& pair, int change, bool silent, int group) {
  for (int s = 0; s < 2; ++s) {
    const Side& own = pair.sides[s];
    const Side& other = pair.sides[1 - s];
    for (int l = 0; l < 2; ++l) {
      if (own.listenerIds[l] == 0) continue;
      const ContactKey key(own.listenerIds[l], other.body);
      Contact& contact = contacts_[key];
      contact.overlaps += change;
      const Call call{own.listeners[l], own.collider, other.collider, change > 0, false, group};
      if (change > 0 && contact.overlaps == 1) {
        if (!silent) enters_.push_back(call);
      } else if (contact.overlaps <= 0) {
        contacts_.erase(key);
        if (!silent && change < 0) exits_.push_back(call);
      }
    }
  }
}

void TriggerTracker::Forget(const Collider& collider) {
  auto involves = [&collider](const Pair& pair) {
    return pair.sides[0].collider == &collider || pair.sides[1].collider == &collider;
  };
  for (const Pair& pair : previous_) {
    if (involves(pair)) Count(pair, -1, true, -1);
  }
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
  current_.erase(std::remove_if(current_.begin(), current_.end(), involves), current_.end());
  for (Call& call : calls_) {
    const bool names = call.own == &collider || call.other == &collider;
    if (names && call.group != sendingGroup_) call.cancelled = true;
  }
}

}  // namespace engine
