/*
 * Runs each delayed call as a persistent routine that waits frame by frame for its end time. Two
 * shared id lists steer it: pending ids keep new ones unique, and cancelled ids are looked up only
 * when a delay comes due.
 */
#include "framework/utility/Delayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Vandrel::Utility {

std::vector<int>& Delayer::cancelledDelays() {
  static std::vector<int> cancelled;
  return cancelled;
}

std::vector<int>& Delayer::pendingDelays() {
  static std::vector<int> pending;
  return pending;
}

bool Delayer::Contains(const std::vector<int>& ids, int delayId) {
  return std::find(ids.begin(), ids.end(), delayId) != ids.end();
}

int Delayer::Delay(float duration, std::function<void()> action) {
  int delayId = 0;
  // Draws again while the id is in either list; reusing a cancelled id would silently swallow the
  // new call.
  do {
    delayId = engine::Random::Range(0, std::numeric_limits<int>::max());
  } while (Contains(cancelledDelays(), delayId) || Contains(pendingDelays(), delayId));
  DelayAsync(duration, std::move(action), delayId);
  return delayId;
}

void Delayer::CancelDelay(int delayId) {
  // Listed once at most, because a delay coming due erases a single entry.
  if (!Contains(cancelledDelays(), delayId)) cancelledDelays().push_back(delayId);
}

void Delayer::DelayAsync(float duration, std::function<void()> action, int delayId) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Debug::Log("Delayer.Delay: no game is running; the delayed call is dropped");
    return;
  }
  // Listed before the routine starts, since a zero duration can finish inside that call and its
  // mark must find the id to remove.
  pendingDelays().push_back(delayId);
  world->StartPersistentRoutine(StartDelay(duration, std::move(action), delayId));
}

engine::Routine Delayer::StartDelay(float duration, std::function<void()> action, int delayId) {
  // The id stops being pending when the delay comes due or its routine is dropped.
  struct PendingMark {
    int id;
    ~PendingMark() {
      auto& pending = pendingDelays();
      auto found = std::find(pending.begin(), pending.end(), id);
      if (found != pending.end()) pending.erase(found);
    }
  };
  // Lives in the routine's frame, so the id stays pending while the action runs and is removed
  // even if the routine is dropped midway.
  PendingMark mark{delayId};
  const double end = engine::Time::timeAsDouble() + duration;
  while (engine::Time::timeAsDouble() + engine::Time::kDueTolerance < end)
    co_await engine::NextFrame{};
  auto& cancelled = cancelledDelays();
  auto found = std::find(cancelled.begin(), cancelled.end(), delayId);
  if (found != cancelled.end()) {
    // Consuming the entry frees the id to be drawn again.
    cancelled.erase(found);
    co_return;
  }
  if (action) action();
}

}  // namespace Vandrel::Utility
