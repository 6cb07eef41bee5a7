/*
 * Steps coroutines held in a vector of records: Start runs the first step at once, and Run resumes
 * the due ones and drops those that have ended. Resumed code can start or stop routines, so
 * records may move during a step. A routine stopped while it runs is only flagged, and Resume
 * destroys it once control comes back. The owner's routineCount_ drops when a record is first
 * flagged as stopped.
 */
#include "engine/core/RoutineList.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

RoutineList::~RoutineList() {
  Clear();
}

RoutineHandle RoutineList::Start(Component* owner, Routine routine) {
  Routine::Coroutine coroutine = routine.Release();
  // An empty Routine yields the null handle. Real ids count up from 1 and are not reused, so an
  // old handle can't reach a newer routine.
  if (!coroutine) return {};
  std::uint64_t id = nextId_++;
  routines_.push_back(Record{id, owner, coroutine});
  if (owner) owner->routineCount_++;
  Resume(routines_.back());
  return RoutineHandle{id};
}

bool RoutineList::Resume(Record& record) {
  const std::uint64_t id = record.id;
  Routine::Coroutine coroutine = record.coroutine;
  record.running = true;
  coroutine.resume();  // may add routines, so `record` may move: find it again by id
  auto found = std::find_if(routines_.begin(), routines_.end(),
                            [id](const Record& r) { return r.id == id; });
  found->running = false;
  // A routine stopped during its own step was already taken off the owner's count by Stop, so only
  // a natural end lowers it here.
  if (coroutine.done() || found->stopped) {
    if (!found->stopped && found->owner) found->owner->routineCount_--;
    found->stopped = true;
    coroutine.destroy();
    found->coroutine = {};
    return false;
  }
  return true;
}

bool RoutineList::Due(const Record& record, const WorldClocks& clocks) {
  const RoutineWait& wait = record.coroutine.promise().wait;
  // A routine that suspended in frame 7 is first considered in frame 8, so even a condition that
  // already holds costs one frame.
  if (wait.frame >= clocks.frameCount) return false;
  bool due = true;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame:
      break;
    case RoutineWait::Kind::GameTime:
      due = clocks.time + Time::kDueTolerance >= wait.until;
      break;
    case RoutineWait::Kind::UnscaledTime:
      due = clocks.unscaledTime + Time::kDueTolerance >= wait.until;
      break;
    case RoutineWait::Kind::Until:
      GuardCall("routine condition", record.owner, [&] { due = wait.condition(); });
      break;
    case RoutineWait::Kind::While:
      GuardCall("routine condition", record.owner, [&] { due = !wait.condition(); });
      break;
  }
  return due;
}

void RoutineList::Run(const WorldClocks& clocks) {
  // The count is fixed up front: routines started during this pass had their first step in Start
  // and wait for the next Run. Indices survive the vector growing, where iterators would not.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped || routines_[i].running) continue;
    if (Due(routines_[i], clocks) && !routines_[i].stopped) Resume(routines_[i]);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const Record& r) { return r.stopped && !r.running; }),
                  routines_.end());
}

void RoutineList::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (Record& record : routines_) {
    if (record.id != handle.id || record.stopped) continue;
    record.stopped = true;
    if (record.owner) record.owner->routineCount_--;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // left for Resume to free.
    if (!record.running && record.coroutine) {
      record.coroutine.destroy();
      record.coroutine = {};
    }
  }
}

bool RoutineList::IsRunning(RoutineHandle handle) const {
  for (const Record& record : routines_) {
    if (record.id == handle.id) return !record.stopped;
  }
  return false;
}

void RoutineList::StopAllOf(Component* component) {
  if (component->routineCount_ == 0) return;
  for (Record& record : routines_) {
    // Stop flags the record without erasing it, so this loop over the same vector can go on.
    if (record.owner == component && !record.stopped) Stop(RoutineHandle{record.id});
  }
}

void RoutineList::Purge() {
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const Record& r) { return r.stopped; }),
      routines_.end());
}

void RoutineList::Clear() {
  for (Record& record : routines_) {
    if (record.coroutine) record.coroutine.destroy();
  }
  routines_.clear();
}

}  // namespace engine
