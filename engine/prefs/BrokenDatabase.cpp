/*
 * Renames a damaged database, then its companions, to one unused time-stamped name. FreeName tries
 * the plain stamp first and counts up until the main name and its companion names are all unused.
 * MoveAside renames the main file first, so a failure there leaves the whole set in place.
 */
#include "engine/prefs/BrokenDatabase.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string Stamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const std::string& path) {
  std::error_code error;
  // A dangling link counts as existing, and so does a path whose status cannot be read.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A name is free when neither it nor any of its companion names exists.
bool IsFree(const std::string& name) {
  if (Exists(name)) return false;
  for (const char* suffix : kCompanions) {
    // Renaming onto a leftover companion would replace it, so one is enough to make the name
    // taken.
    if (Exists(name + suffix)) return false;
  }
  return true;
}

}  // namespace

std::string BrokenDatabase::FreeName(const std::string& path, std::time_t now) {
  std::string base = path + ".broken-" + Stamp(now);
  std::string name = base;
  for (int counter = 2; !IsFree(name); ++counter) name = base + "-" + std::to_string(counter);
  return name;
}

bool BrokenDatabase::MoveAside(const std::string& path, std::time_t now, std::string& movedTo,
                               std::string& error) {
  movedTo = FreeName(path, now);
  std::error_code code;
  fs::rename(path, movedTo, code);
  if (code) {
    error = "cannot rename " + path + " to " + movedTo + ": " + code.message();
    return false;
  }
  for (const char* suffix : kCompanions) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, movedTo + suffix, code);
    if (code) {
      error = "moved " + path + " to " + movedTo + " but cannot rename its " + suffix +
              " file: " + code.message();
      // The main file stays under its new name, which movedTo still holds.
      return false;
    }
  }
  return true;
}

}  // namespace engine
