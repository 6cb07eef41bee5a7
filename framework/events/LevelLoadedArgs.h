#pragma once

#include <cstdint>

#include "engine/core/EventArgs.h"

namespace Vandrel::Managers::Events {

// Payload of LevelLoaded: how the level list is made up and how the level was placed.
class LevelLoadedArgs : public engine::EventArgs {
 public:
  LevelLoadedArgs(int tutorialLevelCount, int totalLevelCount, bool shuffle, bool sceneMode,
                  bool useManagerSceneLightSettings)
      : tutorialLevelCount(tutorialLevelCount),
        totalLevelCount(totalLevelCount),
        shuffle(shuffle),
        sceneMode(sceneMode),
        useManagerSceneLightSettings(useManagerSceneLightSettings) {}
  std::int32_t tutorialLevelCount;
  std::int32_t totalLevelCount;
  bool shuffle;
  bool sceneMode;
  bool useManagerSceneLightSettings;
};

}  // namespace Vandrel::Managers::Events
