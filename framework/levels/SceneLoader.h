#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Vandrel::Utility {

// A stand-alone scene switcher: on its first frame it replaces every loaded scene with
// sceneNames[saved "Level" mod count] (sceneNames[0] when nothing is saved).
class SceneLoader : public engine::Component {
 public:
  void Start() override;

  std::vector<std::string> sceneNames;
};

}  // namespace Vandrel::Utility
