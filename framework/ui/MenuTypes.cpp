/*
 * Registers the menu's components, the asset registry and the configuration variables with the
 * engine's type system, so that their fields and methods can be reached by name. RegisterMenuTypes
 * is the one entry point and runs three groups in turn: panels, HUD, then registry and variables.
 * Each registration names a type and its base, then chains the members to expose. The names are
 * plain strings, so renaming a C++ member does not change its registered name.
 */
#include "framework/ui/MenuTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/services/AssetManager.h"
#include "framework/services/BoolVariable.h"
#include "framework/services/FloatVariable.h"
#include "framework/services/IntVariable.h"
#include "framework/services/RemoteConfigGetter.h"
#include "framework/ui/ButtonFader.h"
#include "framework/ui/CurrencyUI.h"
#include "framework/ui/FailPanel.h"
#include "framework/ui/FillPanel.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/LooneyToonsScript.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/TutorialPanel.h"
#include "framework/ui/WinPanel.h"

namespace Vandrel {
namespace {

using engine::RegisterType;
using namespace Vandrel::Managers;
using namespace Vandrel::Managers::Menu;

void RegisterPanels() {
  // Appear takes a payload, so a wrapper supplies a null one. Both calls are virtual and reach a
  // derived panel's override: "Appear" on a LoadingPanel closes the transition, and the null
  // payload makes it a restart.
  RegisterType<PanelManager, engine::Component>("PanelManager",
                                                "Vandrel.Managers.Menu.PanelManager")
      .Field("canvasGroup", &PanelManager::canvasGroup)
      .Field("appearTime", &PanelManager::appearTime)
      .Field("disappearTime", &PanelManager::disappearTime)
      .Call("Appear", [](PanelManager& panel) { panel.Appear(nullptr); })
      .Method("Disappear", &PanelManager::Disappear);
  // Names PanelManager as its base and lists only what it adds; canvasGroup and the two times are
  // registered there.
  RegisterType<FailPanel, PanelManager>("FailPanel", "Vandrel.Managers.Menu.FailPanel")
      .Field("levelText", &FailPanel::levelText)
      .Method("HandleRestartButton", &FailPanel::HandleRestartButton);
  RegisterType<WinPanel, PanelManager>("WinPanel", "Vandrel.Managers.Menu.WinPanel")
      .Field("levelText", &WinPanel::levelText)
      .Method("HandleNextLevel", &WinPanel::HandleNextLevel);
  RegisterType<TutorialPanel, PanelManager>("TutorialPanel")
      .Field("tutorialPanels", &TutorialPanel::tutorialPanels);
  // The open width is left out because Awake measures it from the rectangle.
  RegisterType<LooneyToonsScript, engine::Component>("LooneyToonsScript")
      .Field("looneyToonsTransition", &LooneyToonsScript::looneyToonsTransition);
  RegisterType<LoadingPanel, PanelManager>("LoadingPanel", "Vandrel.Managers.Menu.LoadingPanel")
      .Field("looneyToons", &LoadingPanel::looneyToons)
      .Method("Close", &LoadingPanel::Close);
  // The result flags, isInitialized and activeships are run-time state and are not exposed.
  // settingsPanel may stay unset, as Initialize then looks for a loaded one.
  RegisterType<MenuManager, engine::Component>("MenuManager", "Vandrel.Managers.MenuManager")
      .Field("gamePanel", &MenuManager::gamePanel)
      .Field("tutorialPanel", &MenuManager::tutorialPanel)
      .Field("loadingPanel", &MenuManager::loadingPanel)
      .Field("settingsPanel", &MenuManager::settingsPanel)
      .Field("failPanel", &MenuManager::failPanel)
      .Field("successPanel", &MenuManager::successPanel);
}

void RegisterHud() {
  // These are the members of the counter that GamePanel expects on the "CurrencyUI" template,
  // where it looks for this component after making each copy.
  RegisterType<CurrencyUI, engine::Component>("CurrencyUI", "Vandrel.Managers.Menu.CurrencyUI")
      .Field("currencyAmountText", &CurrencyUI::currencyAmountText)
      .Field("currencyImage", &CurrencyUI::currencyImage)
      .Field("flyCurrencyTargetTransform", &CurrencyUI::flyCurrencyTargetTransform)
      .Field("punch", &CurrencyUI::punch)
      .Field("punchDuration", &CurrencyUI::punchDuration)
      .Field("vibrato", &CurrencyUI::vibrato)
      .Field("punchAnimationParent", &CurrencyUI::punchAnimationParent)
      .Field("currencySign", &CurrencyUI::currencySign)
      .Field("currencyAmount", &CurrencyUI::currencyAmount);
  // SetFill is registered with its float parameter, so a caller by name has to supply the share.
  RegisterType<Utility::FillPanel, engine::Component>("FillPanel", "Vandrel.Utility.FillPanel")
      .Field("fillImage", &Utility::FillPanel::fillImage)
      .Method("SetFill", &Utility::FillPanel::SetFill);
  RegisterType<ButtonFader, engine::Component>("ButtonFader")
      .Method("Haptic", &ButtonFader::Haptic);
  // currencyPanels is left out because Initialize fills it from the wallet. buyShipPanel,
  // upgradeShipPanel and restartCooldown are not exposed either. The entries of ShipBuyPanel must
  // be in port order, since BuyPanel uses the port index on them directly.
  RegisterType<GamePanel, PanelManager>("GamePanel", "Vandrel.Managers.Menu.GamePanel")
      .Method("OpenSettings", &GamePanel::OpenSettings)
      .Field("settingsButton", &GamePanel::settingsButton)
      .Field("levelText", &GamePanel::levelText)
      .Field("nextLevelText", &GamePanel::nextLevelText)
      .Field("progressBarFillImage", &GamePanel::progressBarFillImage)
      .Field("currencyParent", &GamePanel::currencyParent)
      .Field("ZoomOutButton", &GamePanel::ZoomOutButton)
      .Field("ShipBuyPanel", &GamePanel::ShipBuyPanel)
      .Field("NewCarPanel", &GamePanel::NewCarPanel)
      .Field("perfectFX", &GamePanel::perfectFX)
      .Field("SparkleRoute", &GamePanel::SparkleRoute)
      .Field("handRoute", &GamePanel::handRoute)
      .Field("ferryRoute", &GamePanel::ferryRoute)
      .Method("ZoomOut", &GamePanel::ZoomOut)
      .Method("CurrencyHack", &GamePanel::CurrencyHack)
      .Method("DeleteData", &GamePanel::DeleteData);
}

// One keyed entry type per kind of asset the registry holds.
template <class Entry>
void RegisterEntry(const char* name) {
  // Works for a type that has members called key and value; another type fails to compile here.
  RegisterType<Entry>(name).Field("key", &Entry::key).Field("value", &Entry::value);
}

void RegisterRegistryAndVariables() {
  // The angle brackets are just part of the registered name; the C++ types behind these four names
  // are separate entry structs.
  RegisterEntry<AssetManager::SpriteEntry>("DictionaryData<Sprite>");
  RegisterEntry<AssetManager::PrefabEntry>("DictionaryData<GameObject>");
  RegisterEntry<AssetManager::MaterialEntry>("DictionaryData<Material>");
  RegisterEntry<AssetManager::TextureEntry>("DictionaryData<Texture2D>");
  // The four lists hold the entry types registered above. GamePanel asks this registry for its
  // counter template by key.
  RegisterType<AssetManager, engine::Asset>("AssetManager")
      .Field("spriteData", &AssetManager::spriteData)
      .Field("prefabData", &AssetManager::prefabData)
      .Field("materialData", &AssetManager::materialData)
      .Field("textureData", &AssetManager::textureData);
  // The name goes through a getter and a setter of engine::Object, so it is a Property and not a
  // Field. Registered on the base, it need not be repeated for the three variable types below.
  RegisterType<ScriptableVariable, engine::Asset>("ScriptableVariable")
      .Property("name", &engine::Object::name, &engine::Object::SetName);
  // The three variable types share the field name "value" and differ in the class that holds it.
  RegisterType<BoolVariable, ScriptableVariable>("BoolVariable")
      .Field("value", &BoolVariable::value);
  RegisterType<FloatVariable, ScriptableVariable>("FloatVariable")
      .Field("value", &FloatVariable::value);
  RegisterType<IntVariable, ScriptableVariable>("IntVariable").Field("value", &IntVariable::value);
  // A component and not an asset, unlike the variables it lists.
  RegisterType<RemoteConfigGetter, engine::Component>("RemoteConfigGetter")
      .Field("variables", &RemoteConfigGetter::variables)
      .Method("Initialize", &RemoteConfigGetter::Initialize);
}

}  // namespace

// The panels come first, so PanelManager is already registered when RegisterHud names it as the
// base of GamePanel. A new type should likewise follow its base.
void RegisterMenuTypes() {
  RegisterPanels();
  RegisterHud();
  RegisterRegistryAndVariables();
}

}  // namespace Vandrel
