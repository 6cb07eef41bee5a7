/*
 * Turns each co_await in a routine into a RoutineWait record in the coroutine's promise:
 * await_transform stores the due time or condition, then Suspend stamps the kind and frame and the
 * routine always pauses. RoutineList reads that record later to decide when to resume. A Routine
 * owns its coroutine frame and destroys it unless Release has handed it on.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The frame stamp keeps RoutineList::Due from resuming a routine in the frame it suspended in,
// even after a wait of zero seconds.
std::suspend_always Suspend(RoutineWait& wait, RoutineWait::Kind kind) {
  wait.kind = kind;
  wait.frame = Time::frameCount();
  return {};
}

}  // namespace

// Nothing is rethrown, so the coroutine moves on to its final suspend point and the runner frees
// it as if it had returned.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& error) {
    Debug::Log(std::string("Routine stopped by an exception: ") + error.what());
  } catch (...) {
    Debug::Log("Routine stopped by an exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return Suspend(wait, RoutineWait::Kind::Frame);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds request) {
  wait.until = Time::timeAsDouble() + request.seconds;
  return Suspend(wait, RoutineWait::Kind::GameTime);
}

std::suspend_always Routine::promise_type::await_transform(WaitUnscaled request) {
  wait.until = Time::unscaledTimeAsDouble() + request.seconds;
  return Suspend(wait, RoutineWait::Kind::UnscaledTime);
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request) {
  wait.condition = std::move(request.condition);
  return Suspend(wait, RoutineWait::Kind::Until);
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile request) {
  wait.condition = std::move(request.condition);
  return Suspend(wait, RoutineWait::Kind::While);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (coroutine_) coroutine_.destroy();
    coroutine_ = std::exchange(other.coroutine_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

}  // namespace engine
