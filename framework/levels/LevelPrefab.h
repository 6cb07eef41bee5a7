#pragma once

#include "framework/levels/KTMonoBehaviour.h"

namespace Vandrel::Managers::Scene {

// Marks the root object of a level template.
class LevelPrefab : public Game::KTMonoBehaviour {
 public:
  // Logs "Initalized Level: " and the level object's name.
  void OnSceneLoadComplete() override;
  // Called when the level is cleared away; nothing of its own.
  virtual void Dispose() {}
};

}  // namespace Vandrel::Managers::Scene
