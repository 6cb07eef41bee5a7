#pragma once

#include <string>

namespace Vandrel::Utility {

// A scene named by its path in the game's scene list ("scenes/GameScene.scene").
class SceneReference {
 public:
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string path) { scenePath = std::move(path); }
  operator const std::string&() const { return scenePath; }

  std::string scenePath;
};

}  // namespace Vandrel::Utility
