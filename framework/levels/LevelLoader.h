#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Vandrel::Managers {
class LevelManager;
}

namespace Vandrel::Managers::Scene {

// The one component of "LevelLoaderScene": when made, it starts the level manager's load.
class LevelLoader : public engine::Component {
 public:
  void Awake() override;

  engine::Handle<LevelManager> levelManager;
};

}  // namespace Vandrel::Managers::Scene
