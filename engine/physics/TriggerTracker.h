#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;

// Turns each fixed step's list of trigger overlaps into enter and exit calls by comparing
// it with the previous step's. A collider that leaves the physics world (disabled,
// deactivated or destroyed) is forgotten silently: no exit is sent for it, and a later
// return reports its overlaps as new.
class TriggerTracker {
 public:
  // Records an overlap found in this step; `trigger` is the side that is a trigger.
  void Overlap(Collider& trigger, Collider& other);
  // Sends exits for pairs that stopped overlapping, then enters for new pairs, to every
  // component on both sides' objects, each side told the other collider.
  void EndStep();
  // Drops every pair and pending call that involves this collider.
  void Forget(const Collider& collider);
  // Pairs overlapping as of the last step.
  int pairCount() const { return static_cast<int>(previous_.size()); }

 private:
  struct Pair {
    ObjectId low;
    ObjectId high;
    Collider* trigger;
    Collider* other;
  };
  struct Call {
    Collider* trigger;
    Collider* other;
    bool enter;
    bool cancelled;
  };

  static bool Before(const Pair& a, const Pair& b);
  void Compare();
  void Send(const Call& call);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Call> calls_;
};

}  // namespace engine
