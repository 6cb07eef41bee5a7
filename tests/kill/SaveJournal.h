#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace killtest {

// Saved preferences by key: kind and value as text, as the game's journal and dump write them.
using SavedValues = std::map<std::string, std::pair<std::string, std::string>>;

// What a journal of saves (a file of JSON lines, see engine/prefs/SaveLog.h) says the
// database must hold: every change confirmed by "saved", and possibly the one announced last
// and not confirmed (the game was killed during its write). A change announced and followed
// by another without confirmation failed and is not in the database; a last line cut short
// was never begun.
class SaveJournal {
 public:
  // Reads the journal at `path`; false with `why` when a whole line is not a journal line.
  bool Read(const std::string& path, std::string& why);

  const SavedValues& confirmed() const { return confirmed_; }
  // The confirmed values with the pending change applied, when there is one.
  std::optional<SavedValues> withPending() const;
  // Whether the journal ends in a change announced but not confirmed.
  bool pending() const { return pending_.has_value(); }
  int changes() const { return changes_; }

 private:
  struct Change {
    enum class Kind { kSet, kDelete, kDeleteAll } kind = Kind::kSet;
    std::string key, valueKind, value;
  };
  static void Apply(const Change& change, SavedValues& values);

  SavedValues confirmed_;
  std::optional<Change> pending_;
  int changes_ = 0;  // confirmed changes
};

}  // namespace killtest
