#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for before its next step. Routines are C++ coroutines returning
// `Routine`; they `co_await` one of the wait records below:
//   co_await NextFrame{};            // resume in the next frame
//   co_await WaitSeconds{1.0f};      // after one second of game time
//   co_await WaitUnscaled{0.5f};     // after half a second of unscaled time
//   co_await WaitUntil{[h] { ... }}; // once the condition holds (checked once a frame)
// Write routines as member functions or free functions taking arguments by value; a
// lambda coroutine must not capture, since the lambda dies before the routine does.
struct NextFrame {};
struct WaitSeconds {
  float seconds = 0;
};
struct WaitUnscaled {
  float seconds = 0;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// The wait a suspended routine is in, recorded by its promise.
struct RoutineWait {
  enum class Kind { Frame, GameTime, UnscaledTime, Until, While };
  Kind kind = Kind::Frame;
  double until = 0;                 // the clock reading to reach, for the two time waits
  std::function<bool()> condition;  // for Until and While
  std::int64_t frame = 0;           // the frame in which the routine suspended
};

// The return type of a routine. Hand it to Component::StartRoutine (or
// World::StartPersistentRoutine), which owns and steps it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitUnscaled wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(WaitWhile wait);
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to a runner.
  Coroutine Release() { return std::exchange(coroutine_, {}); }

 private:
  Coroutine coroutine_;
};

// Names one running routine; stopping through a finished or stale handle is harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
