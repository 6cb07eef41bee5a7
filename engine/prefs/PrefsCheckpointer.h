#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

// Copies the write-ahead log of the saved preferences back into their file, on a thread and
// a connection of its own, so that a set never waits for it: a checkpoint syncs the file to
// the disk, which can take tens of milliseconds. The game's own connection makes none (the
// last one is made when it closes). Checkpoints are passive: they copy what they can without
// holding up a write, and run once writes pause or a few hundred have been made.
class PrefsCheckpointer {
 public:
  // Sets that start a checkpoint without waiting for a pause.
  static constexpr int kWritesPerCheckpoint = 1000;

  // Opens the file at `path` (which must exist) for checkpoints; nullptr, with a log line,
  // when it cannot.
  static std::unique_ptr<PrefsCheckpointer> Open(const std::string& path);
  // Stops the thread, after any checkpoint under way, and closes its connection.
  ~PrefsCheckpointer();
  PrefsCheckpointer(const PrefsCheckpointer&) = delete;
  PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

  // Tells it a set has been written.
  void Written();
  // Checkpoints made so far.
  std::int64_t checkpoints() const;

 private:
  explicit PrefsCheckpointer(sqlite3* db);
  void Run();

  sqlite3* db_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  int pending_ = 0;  // sets written since the last checkpoint
  bool stopping_ = false;
  std::int64_t checkpoints_ = 0;
  std::thread thread_;
};

}  // namespace engine
