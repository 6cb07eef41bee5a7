/*
 * Describes the hub component, its settings asset and the small types around it, so that content
 * can create them and fill their fields by name. RegisterCoreTypes is the one entry point and runs
 * two local steps, settings and placeholders before the managers. There is no once-only guard
 * here; RegisterFrameworkTypes supplies it for its own calls.
 */
#include "framework/core/CoreTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/core/SceneUnloader.h"
#include "framework/levels/GameManager.h"
#include "framework/services/AssetManager.h"
#include "framework/services/AudioManager.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/SettingsManager.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

// Holds the types that stand on their own. The enum comes before EditorGameSettings, whose
// `controllerType` field uses it.
void RegisterSettingsAndPlaceholders() {
  // A type inside a namespace can be given two names, the short one and the full one with dots in
  // place of `::`.
  RegisterEnum<ControllerType>("ControllerType", "Vandrel.Managers.ControllerType")
      .Value("None", ControllerType::None)
      .Value("Tap", ControllerType::Tap)
      .Value("HoldDown", ControllerType::HoldDown)
      .Value("Swipe", ControllerType::Swipe)
      .Value("Swerve", ControllerType::Swerve)
      .Value("HorizontalSwerve", ControllerType::HorizontalSwerve);
  // This class is declared outside any namespace, so its short name is already its full one. A new
  // member stays unknown to content until it gets a Field line here.
  RegisterType<EditorGameSettings, engine::Asset>("EditorGameSettings")
      .Field("controllerType", &EditorGameSettings::controllerType)
      .Field("startFromGameScene", &EditorGameSettings::startFromGameScene)
      .Field("ActivateDebugger", &EditorGameSettings::ActivateDebugger)
      .Field("failPanelAppearTime", &EditorGameSettings::failPanelAppearTime)
      .Field("successPanelAppearTime", &EditorGameSettings::successPanelAppearTime);
  // No fields are listed for these two, so content can name them but has nothing to fill in.
  RegisterType<ShopManager, engine::Asset>("ShopManager");
  RegisterType<MobileInputManager, engine::Component>("MobileInputManager");
}

// The second template argument names the base type. The components here derive from Component,
// whereas the settings above are an Asset.
void RegisterManagers() {
  RegisterType<InputManager, engine::Component>("InputManager", "Vandrel.Managers.InputManager")
      .Field("controlSystem", &InputManager::controlSystem);
  RegisterType<SDKManager, engine::Component>("SDKManager", "Vandrel.Managers.SDKManager");
  // Each Field line takes a pointer to a member, so removing or renaming that member stops the
  // build here instead of failing when content loads. `Initialize` is listed as a method so that
  // it can be reached by name.
  RegisterType<MainManager, engine::Component>("MainManager", "Vandrel.Managers.MainManager")
      .Field("editorGameSettings", &MainManager::editorGameSettings)
      .Field("gameManager", &MainManager::gameManager)
      .Field("inputManager", &MainManager::inputManager)
      .Field("currencyManager", &MainManager::currencyManager)
      .Field("assetManager", &MainManager::assetManager)
      .Field("shopManager", &MainManager::shopManager)
      .Field("sdkManager", &MainManager::sdkManager)
      .Field("poolingManager", &MainManager::poolingManager)
      .Field("currencyDropManager", &MainManager::currencyDropManager)
      .Field("settingsManager", &MainManager::settingsManager)
      .Field("audioManager", &MainManager::audioManager)
      .Method("Initialize", &MainManager::Initialize);
  RegisterType<Scene::SceneUnloader, engine::Component>("SceneUnloader",
                                                        "Vandrel.Managers.Scene.SceneUnloader");
}

}  // namespace

void RegisterCoreTypes() {
  RegisterSettingsAndPlaceholders();
  RegisterManagers();
}

}  // namespace Vandrel
