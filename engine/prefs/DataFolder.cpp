/*
 * Picks the data folder from the first source that gives one: the command line, the environment,
 * then SDL.
 */
#include "engine/prefs/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {

std::string DataFolder::Resolve(const std::string& commandLineDir) {
  if (!commandLineDir.empty()) return commandLineDir;
  const char* fromEnvironment = std::getenv(kEnvironmentVariable);
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  // SDL creates the folder and needs no SDL_Init for this.
  char* prefPath = SDL_GetPrefPath("ferryport", "ferryport");
  if (!prefPath) {
    Debug::Log(std::string("Cannot find the player's data folder: ") + SDL_GetError());
    return {};
  }
  std::string folder = prefPath;
  // The string was allocated by SDL, so it is copied first and then released with SDL_free.
  SDL_free(prefPath);
  return folder;
}

}  // namespace engine
