/*
 * Keeps preferences in a map that answers every read, and writes each change through to an SQLite
 * database when one could be opened. Opening falls back step by step: a usable file is loaded, a
 * broken one is moved aside and replaced, and otherwise the store runs from memory alone. A null
 * database_ marks that last state, in which setters still succeed but nothing reaches the disk.
 * After each database write or delete, the checkpointer is told, so that the write-ahead log gets
 * copied back on its own thread.
 */
#include "engine/prefs/PrefsStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/prefs/BrokenDatabase.h"
#include "engine/prefs/PrefsCheckpointer.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/SaveLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // existing. A failed lookup, such as a denied folder, gives a type other than not_found and
  // counts as existing too.
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> database, PrefMap values)
    : database_(std::move(database)), values_(std::move(values)) {
  // A memory-only store gets no save log and no checkpointer, so both pointers stay null.
  if (!database_) return;
  saveLog_ = SaveLog::FromEnvironment();
  // This needs the database opened first: the checkpointer's connection does not create the file,
  // and it picks up the write-ahead journal mode already set there.
  checkpointer_ = PrefsCheckpointer::Open(database_->Path());
  // Handed over only once the second connection works; otherwise the database's own connection
  // must go on making checkpoints, or the log would never be folded back.
  if (checkpointer_) database_->LeaveCheckpointsToOthers();
}

void PrefsStore::Written() {
  // DeleteKey calls this in a memory-only store too, where the null checkpointer makes it do
  // nothing.
  if (checkpointer_) checkpointer_->Written();
}

std::int64_t PrefsStore::checkpoints() const {
  return checkpointer_ ? checkpointer_->checkpoints() : 0;
}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr, {}));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& dataDir) {
  if (dataDir.empty()) {
    Debug::Log("No data folder for the saved preferences; preferences are not saved this run");
    return OpenInMemory();
  }
  std::error_code error;
  // An already existing folder is not an error here.
  fs::create_directories(dataDir, error);
  if (error) {
    Debug::Log("Cannot create data folder " + dataDir + " (" + error.message() +
               "); preferences are not saved this run");
    return OpenInMemory();
  }
  std::string path = (fs::path(dataDir) / kFileName).string();
  PrefMap values;
  PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path, values);
  if (opened.status == PrefsDatabase::Status::kOk) {
    return std::unique_ptr<PrefsStore>(
        new PrefsStore(std::move(opened.database), std::move(values)));
  }
  // Only a file judged broken is replaced. One that is merely unavailable, say locked by another
  // copy of the game, falls through and stays where it is.
  if (opened.status == PrefsDatabase::Status::kBroken && Exists(path)) {
    return OpenFresh(path, opened.reason);
  }
  // What could be read stays in memory, so the run shows the player's progress.
  Debug::Log("Cannot use saved preferences database " + path + " (" + opened.reason +
             "); it is left as it is and preferences are not saved this run");
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr, std::move(values)));
}

// Moves the broken file aside and starts a fresh one in its place; logs one line either way.
std::unique_ptr<PrefsStore> PrefsStore::OpenFresh(const std::string& path,
                                                  const std::string& brokenReason) {
  std::string movedTo;
  std::string moveError;
  if (!BrokenDatabase::MoveAside(path, std::time(nullptr), movedTo, moveError)) {
    Debug::Log("Saved preferences database " + path + " is broken (" + brokenReason +
               ") and cannot be moved aside (" + moveError +
               "); preferences are not saved this run");
    return OpenInMemory();
  }
  PrefMap values;
  // With the old file out of the way, this open normally finds nothing at the path and creates an
  // empty database.
  PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path, values);
  if (opened.status != PrefsDatabase::Status::kOk) {
    Debug::Log("Saved preferences database " + path + " was broken (" + brokenReason +
               "); moved it aside to " + movedTo + " but cannot create a fresh one (" +
               opened.reason + "); preferences are not saved this run");
    return OpenInMemory();
  }
  Debug::Log("Saved preferences database " + path + " was broken (" + brokenReason +
             "); moved it aside to " + movedTo + " and started a fresh one");
  return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(opened.database), std::move(values)));
}

template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
  // The map's std::less<> comparator lets it look up a string_view without building a std::string.
  auto found = values_.find(key);
  // get_if gives null when the key holds another kind, so a mismatch looks like a missing key:
  // after SetInt("volume", 3), GetFloat("volume", 0.5f) returns 0.5, not 3.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool PrefsStore::SetInt(std::string_view key, int value) {
  return Set(key, value);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
  return Set(key, value);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  // PrefValue holds a std::string, so the viewed text is copied here and need not outlive the
  // call.
  return Set(key, std::string(value));
}

// The value in memory changes even when the disk write fails, so the rest of the run sees
// what was set; the failure is logged by the database.
bool PrefsStore::Set(std::string_view key, PrefValue value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    // Assignment replaces the kind along with the value, so a key never holds both an int and a
    // string.
    found->second = std::move(value);
  }
  if (!database_) return true;
  // From here on the value is read through found->second, since `value` has been moved from. The
  // save log hears of the change before the write, and of its success only afterwards.
  if (saveLog_) saveLog_->Setting(key, found->second);
  const bool saved = database_->Write(key, found->second);
  if (saved && saveLog_) saveLog_->Saved();
  Written();
  return saved;
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// The row is deleted even when memory has no such key: a row that could not be read at open
// is still in the file, and deleting its key must remove it.
bool PrefsStore::DeleteKey(std::string_view key) {
  if (saveLog_) saveLog_->Deleting(key);
  // Without a database this counts as saved. When the delete fails, the key still leaves memory
  // below, but its row stays in the file and can be loaded again at the next open.
  bool saved = !database_ || database_->Delete(key);
  if (saved && saveLog_) saveLog_->Saved();
  Written();
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
  return saved;
}

bool PrefsStore::DeleteAll() {
  // Memory is emptied whatever the database answers; false means the rows may still be on disk.
  values_.clear();
  if (!database_) return true;
  if (saveLog_) saveLog_->DeletingAll();
  const bool saved = database_->DeleteAll();
  if (saved && saveLog_) saveLog_->Saved();
  Written();
  return saved;
}

std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // Keys come out in the map's byte order, so "Zoom" precedes "alpha".
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::vector<PrefEntry> PrefsStore::Dump() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_)
    entries.push_back({key, KindOf(value), ValueText(value)});
  return entries;
}

std::string PrefsStore::Path() const {
  // An empty path tells the caller that nothing is being saved to disk.
  return database_ ? database_->Path() : std::string();
}

}  // namespace engine
