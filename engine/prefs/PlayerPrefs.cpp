/*
 * Forwards preference calls to the one store held in Slot. Store opens an in-memory one whenever
 * the slot is empty, so the other calls need no null check. Install and Uninstall change what the
 * slot holds, and no values are carried over between stores.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::unique_ptr<PrefsStore> store;
  return store;
}

}  // namespace

void PlayerPrefs::Install(std::unique_ptr<PrefsStore> store) {
  // Destroys the store held before, so references to it from Store() must not be used afterwards.
  Slot() = std::move(store);
}

std::unique_ptr<PrefsStore> PlayerPrefs::Uninstall() {
  // Moving out leaves the slot null, which makes the next call open a new store.
  return std::move(Slot());
}

PrefsStore& PlayerPrefs::Store() {
  std::unique_ptr<PrefsStore>& store = Slot();
  if (!store) store = PrefsStore::OpenInMemory();
  return *store;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
  return Store().SetInt(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
  return Store().SetFloat(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
  return Store().DeleteKey(key);
}

bool PlayerPrefs::DeleteAll() {
  return Store().DeleteAll();
}

std::vector<std::string> PlayerPrefs::Keys() {
  return Store().Keys();
}

std::vector<PrefEntry> PlayerPrefs::Dump() {
  return Store().Dump();
}

}  // namespace engine
