#pragma once

#include <ctime>
#include <string>

namespace engine {

// Moves a broken database file aside, with its -wal and -shm companions, under a new name so
// a fresh file can take its place and nothing the player had is overwritten or deleted.
class BrokenDatabase {
 public:
  // Renames `path` to "<path>.broken-YYYYMMDD-HHMMSS" (local time `now`, plus "-2", "-3", ...
  // when that name is taken) and its companions to the same name plus "-wal" and "-shm".
  // Sets `movedTo` to the new name; false with `error` set when the file could not be moved.
  static bool MoveAside(const std::string& path, std::time_t now, std::string& movedTo,
                        std::string& error);

  // The first free name for the moved file at time `now`.
  static std::string FreeName(const std::string& path, std::time_t now);
};

}  // namespace engine
