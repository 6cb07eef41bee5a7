#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The scenes the game can load: every *.scene.json under the content root, by name (the file
// name without ".scene.json") and by path. A scene's path is its content path without the
// final ".json" - "scenes/ManagerScene.scene" - so that cutting the folders and the last
// extension off a path gives the scene's name; loads also accept the file's full path.
class SceneList {
 public:
  // The content file of a scene given by name or path; false with `error` when there is none.
  static bool Resolve(std::string_view nameOrPath, std::string& file, std::string& error);
  // A scene's path ("scenes/X.scene") from its content file or either path form.
  static std::string PathOf(std::string_view fileOrPath);
  // A scene's name ("X") from its content file or path.
  static std::string NameOf(std::string_view fileOrPath);
  // Every scene file by name, scanning the content folder when it changed.
  static const std::map<std::string, std::string>& All();

 private:
  static void Scan();
};

}  // namespace engine
