#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/Placeholders.h"
#include "framework/core/SDKManager.h"
#include "framework/events/EventManager.h"
#include "framework/services/CurrencyManager.h"

class AssetManager;
class CameraSystem;

namespace Vandrel::Managers {

class AudioManager;
class CurrencyDropManager;
class GameManager;
class InputManager;
class MenuManager;
class PoolingManager;
class SettingsManager;

using Events::EventManager;

// The hub: holds every manager of the manager scene, the event bus and the last loaded
// level; everything in the game reaches a manager through MonoSingleton<MainManager>.
// Initialize runs the start-up sequence once.
class MainManager : public Utility::MonoSingleton<MainManager> {
 public:
  MainManager();

  // Registers the ready listener with the publisher's SDK and starts it; 60 frames a second.
  void Awake() override;
  // Runs the start-up sequence once; a second call does nothing.
  void Initialize();
  // The publisher SDK's ready callback: calls Initialize.
  void OnOrvaneReady();
  // Unloads a scene one second of game time from now (no caller in the game).
  void UnloadScene(const std::string& sceneName);
  void RegisterAppForNetworkAttribution() {}

  // The hub's event bus, or nullptr (with a log line naming `caller`) before start-up made it.
  static EventManager* Bus(const char* caller = "");
  bool initialized() const { return isInitialized_; }

  engine::Handle<EditorGameSettings> editorGameSettings;
  engine::Handle<GameManager> gameManager;
  engine::Handle<InputManager> inputManager;
  engine::Handle<CurrencyManager> currencyManager;
  engine::Handle<AssetManager> assetManager;
  engine::Handle<ShopManager> shopManager;
  engine::Handle<SDKManager> sdkManager;
  engine::Handle<PoolingManager> poolingManager;
  engine::Handle<CurrencyDropManager> currencyDropManager;
  engine::Handle<SettingsManager> settingsManager;
  engine::Handle<AudioManager> audioManager;
  engine::Handle<CameraSystem> cameraSystem;  // set by the level's camera rig at each load
  engine::Handle<MenuManager> menuManager;    // the one menu manager, found by Initialize
  std::unique_ptr<EventManager> eventManager;
  std::unique_ptr<UtilityManager> utilityManager;
  std::unique_ptr<Utility::RemoteConfigManager> remoteConfigManager;
  std::string lastLoadedScene;
  engine::Handle<engine::GameObject> lastLoadedScenePrefab;

 private:
  engine::Routine UnloadSceneLater(std::string sceneName);
  // Calls a manager's Initialize, or logs that the manager scene does not set it.
  template <class M>
  void InitializeManager(const engine::Handle<M>& manager, const char* field);

  bool isInitialized_ = false;
};

}  // namespace Vandrel::Managers
