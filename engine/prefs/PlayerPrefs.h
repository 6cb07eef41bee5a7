#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's saved preferences, reachable from everywhere: static calls on the one store the
// program installed. Until a store is installed (and after Uninstall) a fresh in-memory store
// is used, so code that saves preferences runs in unit tests without a data folder.
class PlayerPrefs {
 public:
  // Makes `store` the one in use; a null store means a fresh in-memory one.
  static void Install(std::unique_ptr<PrefsStore> store);
  // Takes the installed store out (to close it or hand it on); later calls use a fresh
  // in-memory store.
  static std::unique_ptr<PrefsStore> Uninstall();
  // The store in use.
  static PrefsStore& Store();

  // The int saved under `key`, or `defaultValue` when there is none or it is of another kind.
  static int GetInt(std::string_view key, int defaultValue = 0);
  // The real saved under `key`, or `defaultValue` when there is none or it is of another kind.
  static float GetFloat(std::string_view key, float defaultValue = 0);
  // The string saved under `key`, or `defaultValue` when there is none or it is of another kind.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // Saves an int under `key` at once; false (logged) when the disk write failed.
  static bool SetInt(std::string_view key, int value);
  // Saves a real under `key` at once; false (logged) when the disk write failed.
  static bool SetFloat(std::string_view key, float value);
  // Saves a string under `key` at once; false (logged) when the disk write failed.
  static bool SetString(std::string_view key, std::string_view value);
  // True when some value of any kind is saved under `key`.
  static bool HasKey(std::string_view key);
  // Removes `key` if present; false (logged) when the disk write failed.
  static bool DeleteKey(std::string_view key);
  // Removes every key; false (logged) when the disk write failed.
  static bool DeleteAll();
  // Every saved key in byte order.
  static std::vector<std::string> Keys();
  // Every saved key with its kind and value as text, in key order.
  static std::vector<PrefEntry> Dump();
};

}  // namespace engine
