/*
 * Keeps delayed calls in request order and makes those that are due. Cancelling only marks a
 * record; Run erases marked ones once its loop ends. Each owner's invokeCount_ follows its
 * uncancelled records, so owners without any skip the search.
 */
#include "engine/core/InvokeList.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeList::Add(Component* owner, const std::string& method, double due, float repeat) {
  invokes_.push_back(Record{owner, method, due, repeat});
  owner->invokeCount_++;
}

void InvokeList::Run(double now) {
  // The count is fixed up front, so a call added by a running method waits for the next Run even
  // if already due.
  const size_t count = invokes_.size();
  bool anyDone = false;
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled || now + Time::kDueTolerance < invokes_[i].due) continue;
    Component* owner = invokes_[i].owner;
    // Copied, since the called method may Add and reallocate the vector.
    std::string method = invokes_[i].method;
    if (invokes_[i].repeat > 0) {
      // Steps from the old due time, not from now, so lateness does not build up: due 1.0 with
      // repeat 0.5 becomes 1.5 even when run at 1.2.
      invokes_[i].due += invokes_[i].repeat;
    } else {
      invokes_[i].cancelled = true;
      owner->invokeCount_--;
      anyDone = true;
    }
    const Method* call = owner->type().FindMethod(method);
    if (!call) {
      Debug::Log("Trying to Invoke method: " + owner->type().name + "." + method +
                 " couldn't be called.");
      continue;
    }
    GuardCall(method.c_str(), owner, [&] { (*call)(*owner, MethodArg{}); });
  }
  for (const Record& record : invokes_) anyDone = anyDone || record.cancelled;
  if (anyDone) Purge();
}

void InvokeList::Cancel(Component* owner, const std::string* method) {
  if (owner->invokeCount_ == 0) return;
  for (Record& record : invokes_) {
    if (record.owner != owner || record.cancelled) continue;
    if (method && record.method != *method) continue;
    record.cancelled = true;
    owner->invokeCount_--;
  }
}

bool InvokeList::Has(const Component* owner, const std::string* method) const {
  if (owner->invokeCount_ == 0) return false;
  for (const Record& record : invokes_) {
    if (record.owner == owner && !record.cancelled && (!method || record.method == *method)) {
      return true;
    }
  }
  return false;
}

void InvokeList::Purge() {
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](const Record& r) { return r.cancelled; }),
      invokes_.end());
}

}  // namespace engine
