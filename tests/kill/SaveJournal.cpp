/*
 * Replays a journal text line by line into a map of values. Each announcement is held in pending_
 * until a "saved" line applies it to confirmed_, so pending_ has at most one change and a newer
 * announcement replaces it. Read doesn't clear earlier state, so a second call carries on from the
 * first.
 */
#include "SaveJournal.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace killtest {

bool SaveJournal::Read(const std::string& path, std::string& why) {
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  size_t at = 0;
  int number = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) break;  // cut short by the kill: never begun
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    // With exceptions off, bad JSON comes back as a discarded value, which is no object, so the
    // check below catches it together with empty lines, arrays and bare numbers.
    const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_object()) {
      why = "line " + std::to_string(number) + " is not JSON: " + line;
      return false;
    }
    if (entry.contains("saved")) {
      if (!pending_) {
        why = "line " + std::to_string(number) + " confirms no change";
        return false;
      }
      Apply(*pending_, confirmed_);
      pending_.reset();
      ++changes_;
    } else if (entry.contains("set")) {
      pending_ = Change{Change::Kind::kSet, entry["set"], entry.value("kind", ""),
                        entry.value("value", "")};
    } else if (entry.contains("delete")) {
      pending_ = Change{Change::Kind::kDelete, entry["delete"], "", ""};
    } else if (entry.contains("deleteAll")) {
      pending_ = Change{Change::Kind::kDeleteAll, "", "", ""};
    } else {
      why = "line " + std::to_string(number) + " is no journal line: " + line;
      return false;
    }
  }
  return true;
}

std::optional<SavedValues> SaveJournal::withPending() const {
  if (!pending_) return std::nullopt;
  // Works on a copy, so confirmed_ stays as the journal confirmed it.
  SavedValues values = confirmed_;
  Apply(*pending_, values);
  return values;
}

void SaveJournal::Apply(const Change& change, SavedValues& values) {
  switch (change.kind) {
    case Change::Kind::kSet:
      values[change.key] = {change.valueKind, change.value};
      break;
    case Change::Kind::kDelete:
      values.erase(change.key);
      break;
    case Change::Kind::kDeleteAll:
      values.clear();
      break;
  }
}

}  // namespace killtest
