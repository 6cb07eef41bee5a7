#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace engine {

// A journal of the saves the preferences make, for tests that kill the game and then read
// its database: every change is appended to a file as one JSON line before it is written
// ({"set": key, "kind": "int", "value": "5"}, {"delete": key} or {"deleteAll": true}), and
// {"saved": true} follows once the database holds it. Each line reaches the system before
// the call returns, so whenever the game is killed the journal tells what the database must
// hold: every change confirmed by "saved", and at most the last change either way.
class SaveLog {
 public:
  // The variable that names the journal; without it there is none.
  static constexpr const char* kVariable = "FERRYPORT_SAVE_LOG";

  // The journal named by the variable, appended to; nullptr without the variable, or (with a
  // log line) when the file cannot be opened.
  static std::unique_ptr<SaveLog> FromEnvironment();

  ~SaveLog();
  SaveLog(const SaveLog&) = delete;
  SaveLog& operator=(const SaveLog&) = delete;

  // A value is about to be saved under `key`.
  void Setting(std::string_view key, const PrefValue& value);
  // `key` is about to be removed.
  void Deleting(std::string_view key);
  // Every key is about to be removed.
  void DeletingAll();
  // The change announced last is in the database.
  void Saved();

 private:
  explicit SaveLog(int file) : file_(file) {}
  void Append(const std::string& line);

  int file_;
};

}  // namespace engine
