#pragma once

#include "engine/core/EventArgs.h"
#include "framework/core/MonoSingleton.h"

namespace Vandrel::Managers {

// Listens to the level results for the publisher's analytics; the handlers are empty.
class SDKManager : public Utility::MonoSingleton<SDKManager> {
 public:
  // Registers the three level-result handlers for the whole run, once.
  void Initialize();
  void LogLevelStartEvent(const engine::EventArgsPtr& levelNumber) {}
  void LogLevelFailEvent(const engine::EventArgsPtr& levelNumber) {}
  void LogLevelCompleteEvent(const engine::EventArgsPtr& levelNumber) {}

  bool isInitialized = false;
};

}  // namespace Vandrel::Managers
