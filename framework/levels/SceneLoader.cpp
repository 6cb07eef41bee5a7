/*
 * Picks one scene name from the saved level counter and loads it in place of the current scenes.
 */
#include "framework/levels/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Utility {

void SceneLoader::Start() {
  if (sceneNames.empty()) {
    engine::Debug::Log("SceneLoader: no scene names on " + name());
    return;
  }
  int count = static_cast<int>(sceneNames.size());
  int index = 0;
  if (engine::PlayerPrefs::HasKey(SavedKeys::Level)) {
    // C++ remainders keep the sign, so count is added back: with 3 names, -1 gives -1, then 2.
    index = ((engine::PlayerPrefs::GetInt(SavedKeys::Level) % count) + count) % count;
  }
  engine::SceneManager::LoadScene(sceneNames[index], engine::LoadSceneMode::Single);
}

}  // namespace Vandrel::Utility
