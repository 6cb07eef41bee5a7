/*
 * Brings up the game's managers in a fixed order once the publisher SDK reports ready, then loads
 * the level loader scene additively. Awake only starts the SDK; Initialize does the work and may
 * also be called directly, since its flag lets one call through. Other classes reach the event bus
 * through Bus.
 */
#include "framework/core/MainManager.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/device/PublisherSdk.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/InputManager.h"
#include "framework/levels/GameManager.h"
#include "framework/services/AssetManager.h"
#include "framework/services/AudioManager.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/SettingsManager.h"
#include "framework/ui/MenuManager.h"

namespace Vandrel::Managers {

MainManager::MainManager()
    : remoteConfigManager(std::make_unique<Utility::RemoteConfigManager>()) {}

template <class M>
void MainManager::InitializeManager(const engine::Handle<M>& manager, const char* field) {
  if (manager) {
    manager->Initialize();
  } else {
    engine::Debug::Log(std::string("MainManager.Initialize: ") + field + " is not set");
  }
}

void MainManager::Initialize() {
  if (isInitialized_) return;
  isInitialized_ = true;  // first, so a nested or second start-up path finds it done
  InitializeManager(assetManager, "assetManager");
  // The bus must exist before the managers start: SDKManager::Initialize asks Bus for it and
  // registers nothing when it gets nullptr.
  eventManager = std::make_unique<EventManager>();
  eventManager->Initialize();
  // Replaces whatever the field held, and has to come before the menuManager step below.
  menuManager = gameObject()->world().FindObjectOfType<MenuManager>();
  InitializeManager(currencyManager, "currencyManager");
  InitializeManager(settingsManager, "settingsManager");
  InitializeManager(menuManager, "menuManager");
  InitializeManager(sdkManager, "sdkManager");
  InitializeManager(poolingManager, "poolingManager");
  InitializeManager(audioManager, "audioManager");
  InitializeManager(gameManager, "gameManager");
  InitializeManager(inputManager, "inputManager");
  engine::SceneManager::LoadScene("LevelLoaderScene", engine::LoadSceneMode::Additive);
}

void MainManager::Awake() {
  // The callback may outlive this object, so it holds a handle and tests it instead of capturing
  // this.
  engine::Handle<MainManager> hub(this);
  engine::PublisherSdk::Initialize([hub] {
    if (hub) hub->OnOrvaneReady();
  });
  gameObject()->world().SetTargetFrameRate(60);
}

void MainManager::OnOrvaneReady() {
  Initialize();
}

void MainManager::UnloadScene(const std::string& sceneName) {
  StartRoutine(UnloadSceneLater(sceneName));
}

// Takes the name by value because the coroutine resumes after the caller's string may be gone.
engine::Routine MainManager::UnloadSceneLater(std::string sceneName) {
  co_await engine::WaitSeconds{1.0f};
  engine::SceneManager::UnloadScene(sceneName);
}

EventManager* MainManager::Bus(const char* caller) {
  MainManager* hub = Instance();
  if (hub && hub->eventManager) return hub->eventManager.get();
  engine::Debug::Log(std::string(caller) + (caller[0] ? ": " : "") +
                     "the event bus does not exist yet; ignored");
  return nullptr;
}

}  // namespace Vandrel::Managers
