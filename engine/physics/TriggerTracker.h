#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;

// Turns each fixed step's list of trigger overlaps (pairs of colliders) into enter and exit
// calls, as a hierarchy of rigid bodies expects them:
//   - A collider's calls reach every component of its own object and, when it has an
//     attached rigid body on another object (an ancestor), every component of that object
//     too: a car or ferry root with a kinematic body hears what its child colliders touch.
//   - What touches a receiver is counted by the other side's body: the object of its
//     attached rigid body, or its own object when it has none. A receiver hears one enter
//     when the first collider of such a body starts to overlap, and one exit when the last
//     one stops, whichever and however many of their colliders overlap in between (a ferry
//     with a solid and a trigger collider docks once). The call names the collider whose
//     overlap began or ended the contact.
//   - A collider that leaves the physics world (disabled, deactivated or destroyed) takes
//     its overlaps with it silently: contacts they alone kept end without an exit, and a
//     later return is a new enter. Contacts other colliders still keep go on.
// Within a step every exit is sent before any enter, each in pair order (by collider id).
// A callback that takes a collider out of the world cancels the calls still to come that
// name it, except those of the pair being reported, which both sides hear.
class TriggerTracker {
 public:
  TriggerTracker();
  ~TriggerTracker();

  // Records an overlap found in this step; `trigger` is the side that is a trigger.
  void Overlap(Collider& trigger, Collider& other);
  // Compares this step's overlaps with the last step's and sends the calls.
  void EndStep();
  // Drops every overlap, contact count and pending call that involves this collider.
  void Forget(const Collider& collider);
  // Collider pairs overlapping as of the last step.
  int pairCount() const { return static_cast<int>(previous_.size()); }

 private:
  // Who hears about one side of an overlap: that collider's object and its body's object
  // (the same one, or empty, when the collider has no body elsewhere).
  struct Side {
    Collider* collider = nullptr;
    ObjectId body = 0;  // the object that counts as this side for the other one
    Handle<GameObject> listeners[2];
    ObjectId listenerIds[2] = {0, 0};  // 0: no listener in that place
  };
  struct Pair {
    ObjectId low;
    ObjectId high;
    Side sides[2];  // the trigger side first
  };
  // What one receiver has heard of one body.
  struct Contact {
    int overlaps = 0;
  };
  using ContactKey = std::pair<ObjectId, ObjectId>;  // receiver object, other side's body
  struct Call {
    Handle<GameObject> receiver;
    Collider* own;
    Collider* other;
    bool enter;
    bool cancelled;
    int group;  // calls of one pair's start or end are sent together
  };

  static bool Before(const Pair& a, const Pair& b);
  static Side Describe(Collider& collider);
  void Compare();
  void Count(const Pair& pair, int change, bool silent, int group);
  void Send(const Call& call);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<const Pair*> begun_;
  std::vector<const Pair*> ended_;
  std::map<ContactKey, Contact> contacts_;
  std::vector<Call> exits_;
  std::vector<Call> enters_;
  std::vector<Call> calls_;  // this step's calls being sent
  int sendingGroup_ = -1;    // the group of the call being sent
};

}  // namespace engine
