#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

class PrefsCheckpointer;
class PrefsDatabase;
class SaveLog;

// The player's saved key-value preferences of ints, reals and strings. Reads come from memory;
// every change is written through to the SQLite file at once, in its own transaction, so a
// crash or a kill of the game loses nothing that was set. The file's write-ahead log is copied
// back into it by a checkpointer on a thread of its own, so no set waits for the disk.
class PrefsStore {
 public:
  // The database's file name inside the player's data folder.
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens the store in `dataDir` (created if missing). A file that is not a usable database is
  // moved aside, with one log line naming both files, and a fresh one is started. When no
  // database can be used for a reason that is not its content (the folder or a fresh file
  // cannot be created, the file is locked, unreadable or read-only, a link leads nowhere), one
  // log line says why, the file is left alone, and the store keeps in memory what could be
  // read (IsPersistent() is false). Never null.
  static std::unique_ptr<PrefsStore> Open(const std::string& dataDir);

  // A store that keeps its values in memory only, for tests and as a fallback.
  static std::unique_ptr<PrefsStore> OpenInMemory();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // The int saved under `key`, or `defaultValue` when there is none or it is of another kind.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // The real saved under `key`, or `defaultValue` when there is none or it is of another kind.
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  // The string saved under `key`, or `defaultValue` when there is none or it is of another kind.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Saves an int under `key`, replacing any value; false (logged) when the disk write failed.
  bool SetInt(std::string_view key, int value);
  // Saves a real under `key`, replacing any value; false (logged) when the disk write failed.
  bool SetFloat(std::string_view key, float value);
  // Saves a string under `key`, replacing any value; false (logged) when the disk write failed.
  bool SetString(std::string_view key, std::string_view value);

  // True when some value of any kind is saved under `key`.
  bool HasKey(std::string_view key) const;
  // Removes `key` if present; false (logged) when the disk write failed.
  bool DeleteKey(std::string_view key);
  // Removes every key; false (logged) when the disk write failed.
  bool DeleteAll();

  // Every saved key in byte order, for the program's state dump.
  std::vector<std::string> Keys() const;
  // Every saved key with its kind and value as text, in key order.
  std::vector<PrefEntry> Dump() const;

  // Checkpoints the background checkpointer has made (0 for an in-memory store).
  std::int64_t checkpoints() const;

  // True when the values are kept in a file rather than only in memory.
  bool IsPersistent() const { return database_ != nullptr; }
  // The database file, or empty for an in-memory store.
  std::string Path() const;

 private:
  PrefsStore(std::unique_ptr<PrefsDatabase> database, PrefMap values);
  static std::unique_ptr<PrefsStore> OpenFresh(const std::string& path,
                                               const std::string& brokenReason);
  template <typename T>
  const T* Find(std::string_view key) const;
  bool Set(std::string_view key, PrefValue value);
  void Written();

  std::unique_ptr<PrefsDatabase> database_;
  std::unique_ptr<PrefsCheckpointer> checkpointer_;  // closed before the database
  PrefMap values_;
  std::unique_ptr<SaveLog> saveLog_;  // the journal of saves a kill test reads, if asked for
};

}  // namespace engine
