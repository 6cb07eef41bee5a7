#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// A pause in writes this long lets a checkpoint run.
constexpr auto kQuietTime = std::chrono::milliseconds(500);

}  // namespace

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Open(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    Debug::Log("Saved preferences: no second connection to " + path + " for checkpoints (" +
               (db ? sqlite3_errmsg(db) : "out of memory") +
               "); the game's own connection makes them");
    sqlite3_close(db);
    return nullptr;
  }
  // A connection takes the file's journal mode when it first reads it; until then it would
  // have no log to checkpoint.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    Debug::Log("Saved preferences: cannot read " + path + " for checkpoints (" +
               sqlite3_errmsg(db) + "); the game's own connection makes them");
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* db) : db_(db), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

// Wakes the thread for the first write since its last checkpoint (it sleeps until one comes)
// and when enough writes have gathered that it need not wait for a pause.
void PrefsCheckpointer::Written() {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++pending_;
    wake = pending_ == 1 || pending_ >= kWritesPerCheckpoint;
  }
  if (wake) wake_.notify_one();
}

std::int64_t PrefsCheckpointer::checkpoints() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return checkpoints_;
}

// Waits for writes, then for a pause in them or enough of them, and checkpoints. Only this
// thread uses the connection.
void PrefsCheckpointer::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || pending_ > 0; });
    if (stopping_) return;
    const int seen = pending_;
    wake_.wait_for(lock, kQuietTime, [&] { return stopping_ || pending_ >= kWritesPerCheckpoint; });
    if (stopping_) return;
    if (pending_ != seen && pending_ < kWritesPerCheckpoint) continue;  // still writing
    pending_ = 0;
    lock.unlock();
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    ++checkpoints_;
  }
}

}  // namespace engine
