/*
 * Runs the three registration steps once, setting the flag first so that a nested call returns at
 * once.
 */
#include "gameplay/GameTypes.h"

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "gameplay/GameplayTypes.h"

void RegisterGameTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::RegisterEngineTypes();
  Vandrel::RegisterFrameworkTypes();
  RegisterGameplayTypes();
}
