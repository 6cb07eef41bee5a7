#pragma once

#include <string>

namespace engine {

// Finds the folder of the game's authored content. The build puts a copy of content/ beside
// the executable, and an installed game keeps it in share/ferryport/content beside bin/, so a
// build tree runs as it is, copied elsewhere or installed; an option and an environment
// variable point elsewhere (a content folder being edited, a test's fixtures).
class ContentFolder {
 public:
  // The environment variable that names the content folder when no --content-dir is given.
  static constexpr const char* kEnvironmentVariable = "FERRYPORT_CONTENT_DIR";
  // The content folder beside the executable.
  static constexpr const char* kBesideProgram = "content";
  // The content folder of an installed game, from the executable's folder.
  static constexpr const char* kInstalled = "../share/ferryport/content";

  // The --content-dir value when not empty, else FERRYPORT_CONTENT_DIR when set and not empty,
  // else the first of kBesideProgram and kInstalled that is a folder, from the folder of the
  // running executable. The folder found is absolute. Empty with `error` when a named folder
  // is not a folder or none is found.
  static std::string Resolve(const std::string& commandLineDir, std::string& error);
  // As Resolve, with the executable's folder given.
  static std::string Find(const std::string& commandLineDir, const std::string& programFolder,
                          std::string& error);
};

}  // namespace engine
