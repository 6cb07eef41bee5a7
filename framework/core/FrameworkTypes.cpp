/*
 * Builds the type descriptions for the whole framework from one guarded entry point.
 * FrameworkTypes::Register first has the engine describe its own types, then runs the local groups
 * for the hub, wallet, preferences, level flow and utilities, and ends with the menu, input, pool
 * and settings registrations kept elsewhere. Each group chains Field, Value, Method and Check
 * calls onto a description; no objects of the described types are created here. The groups share
 * no local state, and their results go to the engine's registry.
 */
#include "framework/core/FrameworkTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EngineTypes.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/core/SceneUnloader.h"
#include "framework/input/InputTypes.h"
#include "framework/levels/GameManager.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelPrefab.h"
#include "framework/levels/SceneLoader.h"
#include "framework/services/AssetManager.h"
#include "framework/services/PlayerPrefsManager.h"
#include "framework/services/PoolTypes.h"
#include "framework/services/SettingsTypes.h"
#include "framework/services/UpgradeItemData.h"
#include "framework/ui/MenuTypes.h"
#include "framework/ui/UpgradeButton.h"
#include "framework/ui/UpgradePanel.h"
#include "framework/utility/KTEventTrigger.h"
#include "framework/utility/KTVector2Int.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

// Describes the start-up hub: the settings asset, the input components and MainManager, whose
// fields refer to the other managers.
void RegisterHub() {
  // Content names are matched to enumerators one by one, so the order of these lines carries no
  // meaning. A new enumerator needs its own Value line before content can use it by name.
  RegisterEnum<ControllerType>("ControllerType", "Vandrel.Managers.ControllerType")
      .Value("None", ControllerType::None)
      .Value("Tap", ControllerType::Tap)
      .Value("HoldDown", ControllerType::HoldDown)
      .Value("Swipe", ControllerType::Swipe)
      .Value("Swerve", ControllerType::Swerve)
      .Value("HorizontalSwerve", ControllerType::HorizontalSwerve);
  RegisterType<EditorGameSettings, engine::Asset>("EditorGameSettings")
      .Field("controllerType", &EditorGameSettings::controllerType)
      .Field("startFromGameScene", &EditorGameSettings::startFromGameScene)
      .Field("ActivateDebugger", &EditorGameSettings::ActivateDebugger)
      .Field("failPanelAppearTime", &EditorGameSettings::failPanelAppearTime)
      .Field("successPanelAppearTime", &EditorGameSettings::successPanelAppearTime);
  // Three types with no fields: the registration gives them a name and a base, ShopManager as an
  // asset and the other two as components.
  RegisterType<ShopManager, engine::Asset>("ShopManager");
  RegisterType<MobileInputManager, engine::Component>("MobileInputManager");
  RegisterType<InputControl, engine::Component>("InputControl");
  RegisterType<InputManager, engine::Component>("InputManager", "Vandrel.Managers.InputManager")
      .Field("controlSystem", &InputManager::controlSystem);
  RegisterType<SDKManager, engine::Component>("SDKManager", "Vandrel.Managers.SDKManager");
  // Of these fields, `editorGameSettings` refers to an asset, while `gameManager`, `inputManager`
  // and `sdkManager` refer to components. Content therefore has to supply the right kind of object
  // under each name.
  RegisterType<MainManager, engine::Component>("MainManager", "Vandrel.Managers.MainManager")
      .Field("editorGameSettings", &MainManager::editorGameSettings)
      .Field("gameManager", &MainManager::gameManager)
      .Field("inputManager", &MainManager::inputManager)
      .Field("currencyManager", &MainManager::currencyManager)
      .Field("assetManager", &MainManager::assetManager)
      .Field("shopManager", &MainManager::shopManager)
      .Field("sdkManager", &MainManager::sdkManager)
      .Method("Initialize", &MainManager::Initialize);
  RegisterType<Scene::SceneUnloader, engine::Component>("SceneUnloader",
                                                        "Vandrel.Managers.Scene.SceneUnloader");
}

// Describes the currencies and the upgrades bought with them, working up from plain data to the
// button and the panel that use it.
void RegisterWallet() {
  // Registered without a base: Currency is a plain record stored inside its owner, not an asset or
  // component in its own right. It comes before CurrencyManager, whose `currencies` field uses it.
  RegisterType<Currencies::Currency>("Currency", "Vandrel.Managers.Currencies.Currency")
      .Field("currencyImage", &Currencies::Currency::currencyImage)
      .Field("currencySign", &Currencies::Currency::currencySign)
      .Field("currencyAmount", &Currencies::Currency::currencyAmount)
      .Field("resetOnLevelChange", &Currencies::Currency::resetOnLevelChange);
  RegisterType<CurrencyManager, engine::Asset>("CurrencyManager",
                                               "Vandrel.Managers.CurrencyManager")
      .Field("currencies", &CurrencyManager::currencies);
  using KT::GameMechanics::IncrementalIdle::UpgradeItemData;
  // The price and value inputs of one upgrade. This is an asset, so several objects can refer to
  // the same item and share its data.
  RegisterType<UpgradeItemData, engine::Asset>("UpgradeItemData",
                                               "KT.GameMechanics.IncrementalIdle.UpgradeItemData")
      .Field("name", &UpgradeItemData::name)
      .Field("valueCurve", &UpgradeItemData::valueCurve)
      .Field("minValue", &UpgradeItemData::minValue)
      .Field("maxValue", &UpgradeItemData::maxValue)
      .Field("currentLevel", &UpgradeItemData::currentLevel)
      .Field("maxLevel", &UpgradeItemData::maxLevel)
      .Field("startPrice", &UpgradeItemData::startPrice)
      .Field("costPerUpdate", &UpgradeItemData::costPerUpdate)
      .Field("coefficient", &UpgradeItemData::coefficient)
      .Field("fixedNumber", &UpgradeItemData::fixedNumber)
      .Check([](const UpgradeItemData& item) {
        // An empty string means the item passes, and other text is the reason it does not. A
        // fixedNumber of 0 returns the message, while 10 or -1 returns an empty string, because
        // only exact zero would break the division.
        return item.fixedNumber == 0
                   ? std::string("fixedNumber must not be 0 (prices divide by it)")
                   : std::string();
      });
  using KT::GameMechanics::IncrementalIdle::UpgradeButton;
  // The two methods are listed beside the fields so that authored calls, such as a button's
  // onClick, can reach them by name. Renaming either string breaks the calls already authored.
  RegisterType<UpgradeButton, engine::Component>("UpgradeButton",
                                                 "KT.GameMechanics.IncrementalIdle.UpgradeButton")
      .Field("item", &UpgradeButton::item)
      .Field("punch", &UpgradeButton::punch)
      .Field("punchVibrato", &UpgradeButton::punchVibrato)
      .Field("punchDuration", &UpgradeButton::punchDuration)
      .Field("inactiveAlpha", &UpgradeButton::inactiveAlpha)
      .Field("level", &UpgradeButton::level)
      .Field("price", &UpgradeButton::price)
      .Method("Upgrade", &UpgradeButton::Upgrade)
      .Method("UpdateButton", &UpgradeButton::UpdateButton);
  using GameMechanics::IncrementalIdle::UpgradePanel;
  // Derives from KTMonoBehaviour instead of directly from Component, so it also has
  // `priorityLevel`. That field is described once, in RegisterLevelFlow, and is not repeated here.
  RegisterType<UpgradePanel, Game::KTMonoBehaviour>(
      "UpgradePanel", "Vandrel.GameMechanics.IncrementalIdle.UpgradePanel")
      .Field("itemDatas", &UpgradePanel::itemDatas)
      .Field("upgradeButtons", &UpgradePanel::upgradeButtons);
}

// Describes the stored preferences. There is one record per kind of value because a Field line
// binds a member of one fixed C++ type, so a single record could not offer a DefaultValue of three
// types.
void RegisterPreferences() {
  RegisterType<PrefStringData>("PrefStringData")
      .Field("PrefName", &PrefStringData::PrefName)
      .Field("DefaultValue", &PrefStringData::DefaultValue);
  RegisterType<PrefFloatData>("PrefFloatData")
      .Field("PrefName", &PrefFloatData::PrefName)
      .Field("DefaultValue", &PrefFloatData::DefaultValue);
  RegisterType<PrefIntData>("PrefIntData")
      .Field("PrefName", &PrefIntData::PrefName)
      .Field("DefaultValue", &PrefIntData::DefaultValue);
  // Holds one list for each record above. A further kind of preference needs both its own record
  // and a list field here.
  RegisterType<PlayerPrefsManager, engine::Asset>("PlayerPrefsManager",
                                                  "Vandrel.Managers.PlayerPrefsManager")
      .Field("StringPrefs", &PlayerPrefsManager::StringPrefs)
      .Field("FloatPrefs", &PlayerPrefsManager::FloatPrefs)
      .Field("IntPrefs", &PlayerPrefsManager::IntPrefs);
}

// Describes how levels are listed, loaded and run. KTMonoBehaviour comes first because
// LevelPrefab, further down, derives from it.
void RegisterLevelFlow() {
  RegisterType<Game::KTMonoBehaviour, engine::Component>("KTMonoBehaviour",
                                                         "Vandrel.Managers.Game.KTMonoBehaviour")
      .Field("priorityLevel", &Game::KTMonoBehaviour::priorityLevel);
  // Registered ahead of LevelManager, whose `levelType` field uses it.
  RegisterEnum<LevelTypes>("LevelTypes", "Vandrel.Managers.LevelTypes")
      .Value("None", LevelTypes::None)
      .Value("Scene", LevelTypes::Scene)
      .Value("Prefab", LevelTypes::Prefab);
  // Wraps a scene path in a type of its own, so a field that refers to a scene is distinct from
  // one that holds ordinary text.
  RegisterType<Utility::SceneReference>("SceneReference", "Vandrel.Utility.SceneReference")
      .Field("scenePath", &Utility::SceneReference::scenePath);
  // The check hands back the text from CheckLevelTemplates unchanged, so that method must follow
  // the same rule as the UpgradeItemData check: empty when all is well, otherwise the reason.
  RegisterType<LevelManager, engine::Asset>("LevelManager", "Vandrel.Managers.LevelManager")
      .Field("levelType", &LevelManager::levelType)
      .Field("levelPrefabs", &LevelManager::levelPrefabs)
      .Field("prefabLevelScene", &LevelManager::prefabLevelScene)
      .Field("managerScene", &LevelManager::managerScene)
      .Field("scenes", &LevelManager::scenes)
      .Field("useManagerSceneLightingSettings", &LevelManager::useManagerSceneLightingSettings)
      .Field("isRandomAfterFinish", &LevelManager::isRandomAfterFinish)
      .Field("loopStartIndex", &LevelManager::loopStartIndex)
      .Check([](const LevelManager& levels) { return levels.CheckLevelTemplates(); });
  RegisterType<Scene::LevelLoader, engine::Component>("LevelLoader",
                                                      "Vandrel.Managers.Scene.LevelLoader")
      .Field("levelManager", &Scene::LevelLoader::levelManager);
  // Adds no fields of its own; what content can set on it comes from KTMonoBehaviour.
  RegisterType<Scene::LevelPrefab, Game::KTMonoBehaviour>("LevelPrefab",
                                                          "Vandrel.Managers.Scene.LevelPrefab");
  RegisterType<Utility::SceneLoader, engine::Component>("SceneLoader",
                                                        "Vandrel.Utility.SceneLoader")
      .Field("sceneNames", &Utility::SceneLoader::sceneNames);
  // The three state members are listed as fields, so their starting values can come from content
  // and not only from the C++ defaults.
  RegisterType<GameManager, engine::Component>("GameManager", "Vandrel.Managers.GameManager")
      .Field("ZoomInState", &GameManager::ZoomInState)
      .Field("started", &GameManager::started)
      .Field("skipzoom", &GameManager::skipzoom);
}

// Describes two small helpers: a plain pair record with no base, and a component that offers its
// event.
void RegisterUtilities() {
  RegisterType<Utility::KTVector2Int>("KTVector2Int", "Vandrel.Utility.KTVector2Int")
      .Field("X", &Utility::KTVector2Int::X)
      .Field("Y", &Utility::KTVector2Int::Y);
  // `Raise` is listed as a method so that another object's authored call can name it, with no code
  // needed to link the two.
  RegisterType<Utility::KTEventTrigger, engine::Component>("KTEventTrigger",
                                                           "Vandrel.Utility.KTEventTrigger")
      .Field("myEvent", &Utility::KTEventTrigger::myEvent)
      .Method("Raise", &Utility::KTEventTrigger::Raise);
}

}  // namespace

// The flag belongs to this method alone, so it is independent of the one inside
// RegisterFrameworkTypes: running either does not mark the other as done. It is a plain bool
// without locking, so the first call must not overlap another.
void FrameworkTypes::Register() {
  static bool registered = false;
  if (registered) return;
  // Set before any work, so that a registration leading back here returns at once instead of
  // looping.
  registered = true;
  // The engine goes first because the groups below build on its Component and Asset types.
  engine::EngineTypes::Register();
  RegisterHub();
  RegisterWallet();
  RegisterPreferences();
  RegisterLevelFlow();
  RegisterUtilities();
  RegisterMenuTypes();
  RegisterInputTypes();
  RegisterPoolTypes();
  RegisterSettingsTypes();
}

}  // namespace Vandrel
