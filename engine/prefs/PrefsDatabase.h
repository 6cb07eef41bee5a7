#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open SQLite file of saved preferences. Open first reads and checks the file on a
// read-only connection, so a file found broken is moved aside exactly as it was (its
// write-ahead log unfolded), then opens it for writing, and writes each change through at
// once with statements kept prepared.
class PrefsDatabase {
 public:
  // How an open went: usable; broken (SQLite read the file and found it is not a preferences
  // database: move it aside); or unavailable for now (no permission, a read-only folder, a
  // lock held by another copy of the game, a full disk, a link to a missing file: leave the
  // file alone and keep the values in memory).
  enum class Status { kOk, kBroken, kUnavailable };

  // What Open gives back: the status, the database when usable, and why not otherwise.
  struct OpenResult {
    Status status = Status::kUnavailable;
    std::unique_ptr<PrefsDatabase> database;
    std::string reason;
  };

  // Opens or creates the file (a link is followed), checks it and reads every saved value
  // into `values`. When the file can be read but not written, `values` holds what it saved
  // and the status is kUnavailable.
  static OpenResult Open(const std::string& path, PrefMap& values);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Saves one value under its key, replacing any value of any kind; false (logged) on failure.
  bool Write(std::string_view key, const PrefValue& value);
  // Removes one key; false (logged) on failure.
  bool Delete(std::string_view key);
  // Removes every key; false (logged) on failure.
  bool DeleteAll();
  // The database file.
  const std::string& Path() const { return path_; }
  // Leaves checkpoints of the write-ahead log to another connection, also when closing.
  void LeaveCheckpointsToOthers();

 private:
  PrefsDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  static Status Inspect(const std::string& path, bool& exists, std::string& reason);
  static Status ReadSaved(const std::string& path, PrefMap& values, std::string& reason);
  static std::unique_ptr<PrefsDatabase> Connect(const std::string& path, int flags,
                                                std::string& reason);
  static Status OpenForWriting(const std::string& path, OpenResult& result);
  Status CheckTables(std::string& reason);
  Status Configure(std::string& reason);
  Status CheckWritable(std::string& reason);
  Status Check(std::string& reason);
  Status QueryText(const char* sql, std::string& text, std::string& reason);
  Status Load(PrefMap& values, std::string& reason);
  Status Prepare(std::string& reason);
  Status Failure(int code, std::string& reason) const;
  std::string Why() const;
  void ReadRow(sqlite3_stmt* row, PrefMap& values) const;
  static bool Run(sqlite3_stmt* statement);
  void LogFailure(const std::string& action) const;

  sqlite3* db_ = nullptr;
  std::string path_;
  bool hasTable_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
