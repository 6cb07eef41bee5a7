#include "framework/core/MainManager.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/device/PublisherSdk.h"

namespace Vandrel::Managers {

MainManager::MainManager()
    : remoteConfigManager(std::make_unique<Utility::RemoteConfigManager>()) {}

void MainManager::Initialize() {
  if (isInitialized_) return;
  isInitialized_ = true;  // first, so a nested or second start-up path finds it done
  eventManager = std::make_unique<EventManager>();
  eventManager->Initialize();
  if (currencyManager) {
    currencyManager->Initialize();
  } else {
    engine::Debug::Log("MainManager.Initialize: currencyManager is not set");
  }
  if (sdkManager) {
    sdkManager->Initialize();
  } else {
    engine::Debug::Log("MainManager.Initialize: sdkManager is not set");
  }
}

void MainManager::Awake() {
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
  engine::Debug::Log("MainManager.UnloadScene: scene unloading is not available yet: " + sceneName);
}

EventManager* MainManager::Bus(const char* caller) {
  MainManager* hub = Instance();
  if (hub && hub->eventManager) return hub->eventManager.get();
  engine::Debug::Log(std::string(caller) + (caller[0] ? ": " : "") +
                     "the event bus does not exist yet; ignored");
  return nullptr;
}

}  // namespace Vandrel::Managers
