#include "gameplay/GameplayTypes.h"

void RegisterGameplayTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Each gameplay folder's Register<Folder>Types() is called here as the folder is added.
}
