#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "framework/services/ScriptableVariable.h"

// Asks its variables to refresh from the remote configuration, once when initialised and
// again at every level load. Nothing calls Initialize in this game.
class RemoteConfigGetter : public engine::Component {
 public:
  // Registers the refresh on LevelLoaded for the whole run, then refreshes.
  void Initialize();
  // Calls GetFromRemote on each variable, in order.
  void GetVariablesFromRemote();
  // LevelLoaded: refreshes again.
  void OnLevelLoaded(const engine::EventArgsPtr& record) { GetVariablesFromRemote(); }

  std::vector<engine::Handle<ScriptableVariable>> variables;
};
