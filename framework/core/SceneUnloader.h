#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vandrel::Managers::Scene {

// The boot scene's start-up: unloads every scene but "EmptyScene" and "ManagerScene" one
// after another, loads "ManagerScene" when it is not loaded, starts the hub, then unloads
// "EmptyScene".
class SceneUnloader : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine UnloadScenes();
};

}  // namespace Vandrel::Managers::Scene
