#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/WorldClocks.h"

namespace engine {

class Component;

// The routines of one world, in the order they started: each is resumed once a frame when
// what it waits for is due (a frame, game or unscaled time, a condition), and stops when it
// returns, when it is stopped by handle, or with its owning component.
class RoutineList {
 public:
  RoutineList() = default;
  RoutineList(const RoutineList&) = delete;
  RoutineList& operator=(const RoutineList&) = delete;
  ~RoutineList();

  // Starts a routine owned by `owner` (nullptr: the world's own); its first step runs now.
  RoutineHandle Start(Component* owner, Routine routine);
  // Resumes every routine whose wait is due at these clocks.
  void Run(const WorldClocks& clocks);
  // Stops a routine by handle; harmless for finished or stale handles.
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  // Stops every routine the component owns.
  void StopAllOf(Component* component);
  // Forgets stopped routines (after destroys).
  void Purge();
  // Frees every routine at once (the world's teardown).
  void Clear();

 private:
  struct Record {
    std::uint64_t id;
    Component* owner;  // nullptr for the world's own routines
    Routine::Coroutine coroutine;
    bool stopped = false;
    bool running = false;
  };

  // Runs the routine's next step; false once it has ended.
  bool Resume(Record& record);
  // Whether a suspended routine's wait is over.
  static bool Due(const Record& record, const WorldClocks& clocks);

  std::vector<Record> routines_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
