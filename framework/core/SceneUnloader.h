#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vandrel::Managers::Scene {

// The boot scene's start-up: unloads every scene loaded when it starts but "EmptyScene" and
// "ManagerScene" (and the "LevelLoaderScene" a hub that already started asked for) one after
// another, loads "ManagerScene" when it is not loaded, starts the hub, then unloads
// "EmptyScene". Scenes that arrive meanwhile (the level the loader brings in) stay.
class SceneUnloader : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine UnloadScenes();
};

}  // namespace Vandrel::Managers::Scene
