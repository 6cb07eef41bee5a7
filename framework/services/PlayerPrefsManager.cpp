/*
 * Gives typed access to declared preferences by id. An id is turned into a key by PrefKeyOf,
 * FindEntry scans the matching list for that key, and the entry found reads its cached value or
 * writes a new one through to the saved preferences. Initialize has to run before the getters,
 * because until then the cached values have not been loaded.
 */
#include "framework/services/PlayerPrefsManager.h"

#include "engine/core/Debug.h"

std::string PrefKeyOf(PrefStringID id) {
  return id == PrefStringID::string1 ? "string1" : "";
}
std::string PrefKeyOf(PrefFloatID id) {
  return id == PrefFloatID::float1 ? "float1" : "";
}
std::string PrefKeyOf(PrefIntID id) {
  return id == PrefIntID::int1 ? "int1" : "";
}

namespace Vandrel::Managers {
namespace {

// The first entry whose key is the identifier's name, or nullptr with a log line.
template <class Entry, class Id>
Entry* FindEntry(std::vector<Entry>& entries, Id id) {
  const std::string key = PrefKeyOf(id);
  for (Entry& entry : entries) {
    // The first match wins, so a later entry with the same key is loaded but cannot be reached by
    // id. An empty key is refused, so it cannot match an entry with a blank name.
    if (!key.empty() && entry.PrefName == key) return &entry;
  }
  engine::Debug::Log("PlayerPrefsManager: no declared preference '" + key + "' (id " +
                     std::to_string(static_cast<int>(id)) + ")");
  return nullptr;
}

template <class Entry>
void Load(std::vector<Entry>& entries) {
  // With nothing saved and a default of 5, Stored gives 5 and SetVal saves it. From then on the
  // key exists, and a changed default no longer has an effect there.
  for (Entry& entry : entries) entry.SetVal(entry.Stored());
}

}  // namespace

engine::Handle<PlayerPrefsManager> PlayerPrefsManager::Instance;

void PlayerPrefsManager::Initialize() {
  // A second store leaves the live one in place but still loads its own entries.
  if (!Instance) Instance = this;
  Load(StringPrefs);
  Load(FloatPrefs);
  Load(IntPrefs);
}

void PlayerPrefsManager::SetString(PrefStringID prefID, const std::string& val) {
  if (auto* entry = FindEntry(StringPrefs, prefID)) entry->SetString(val);
}

void PlayerPrefsManager::SetFloat(PrefFloatID prefID, float val) {
  if (auto* entry = FindEntry(FloatPrefs, prefID)) entry->SetFloat(val);
}

void PlayerPrefsManager::SetInt(PrefIntID prefID, int val) {
  if (auto* entry = FindEntry(IntPrefs, prefID)) entry->SetInt(val);
}

std::string PlayerPrefsManager::GetString(PrefStringID prefID) {
  auto* entry = FindEntry(StringPrefs, prefID);
  return entry ? entry->GetStringValue() : std::string();
}

float PlayerPrefsManager::GetFloat(PrefFloatID prefID) {
  auto* entry = FindEntry(FloatPrefs, prefID);
  return entry ? entry->GetFloatValue() : 0.0f;
}

int PlayerPrefsManager::GetInt(PrefIntID prefID) {
  auto* entry = FindEntry(IntPrefs, prefID);
  return entry ? entry->GetIntValue() : 0;
}

}  // namespace Vandrel::Managers
