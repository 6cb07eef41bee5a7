/*
 * Refreshes a list of variables at once and again after each level load; without an event bus the
 * first refresh still happens.
 */
#include "framework/services/RemoteConfigGetter.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"

void RemoteConfigGetter::Initialize() {
  using Vandrel::Managers::MainManager;
  using Vandrel::Managers::Events::EventHandler;
  if (auto* bus = MainManager::Bus("RemoteConfigGetter.Initialize")) {
    bus->Register(EventTypes::LevelLoaded,
                  EventHandler::Of(this, &RemoteConfigGetter::OnLevelLoaded), false);
  }
  GetVariablesFromRemote();
}

void RemoteConfigGetter::GetVariablesFromRemote() {
  for (const engine::Handle<ScriptableVariable>& variable : variables) {
    // Unset entries are skipped, so gaps in the list are allowed.
    if (variable) variable->GetFromRemote();
  }
}
