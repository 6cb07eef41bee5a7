/*
 * Describes the UI components to the type registry, so that content can name them, set their
 * fields and call their methods. RegisterUiTypes runs five groups; each RegisterType call gives a
 * class, its base, one or two names and, where there is something to offer, a chain of fields and
 * methods. The strings are separate from the C++ identifiers: renaming a member leaves its string
 * as it was, and a misspelt string still compiles. A panel's running fade, the tutorial's chosen
 * entry and a reward effect's tweens are run-time state and are not listed.
 */
#include "framework/ui/UiTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ButtonFader.h"
#include "framework/ui/CurrencyDropElementController.h"
#include "framework/ui/CurrencyDropText.h"
#include "framework/ui/CurrencyUI.h"
#include "framework/ui/FailPanel.h"
#include "framework/ui/FillPanel.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/IncrementText.h"
#include "framework/ui/KTButton.h"
#include "framework/ui/KTToggle.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/LooneyToonsScript.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SettingsPanel.h"
#include "framework/ui/TutorialPanel.h"
#include "framework/ui/UpgradeButton.h"
#include "framework/ui/UpgradePanel.h"
#include "framework/ui/WinPanel.h"

namespace Vandrel {
namespace {

using engine::RegisterType;
using namespace Vandrel::Managers;
using namespace Vandrel::Managers::Menu;

void RegisterPanels() {
  // Appear takes a payload, so it is registered through a lambda that passes nullptr; a call by
  // this name therefore carries none. Appear and Disappear are virtual, so a call on a derived
  // panel reaches its override. canvasGroup is offered as a field, but PanelManager::Initialize
  // replaces it with the group on the panel's own object.
  RegisterType<PanelManager, engine::Component>("PanelManager",
                                                "Vandrel.Managers.Menu.PanelManager")
      .Field("canvasGroup", &PanelManager::canvasGroup)
      .Field("appearTime", &PanelManager::appearTime)
      .Field("disappearTime", &PanelManager::disappearTime)
      .Call("Appear", [](PanelManager& panel) { panel.Appear(nullptr); })
      .Method("Disappear", &PanelManager::Disappear);
  // The panels from here on name PanelManager as their base and list just what they add; the fade
  // times and Appear stay with the base entry.
  RegisterType<FailPanel, PanelManager>("FailPanel", "Vandrel.Managers.Menu.FailPanel")
      .Field("levelText", &FailPanel::levelText)
      .Method("HandleRestartButton", &FailPanel::HandleRestartButton);
  RegisterType<WinPanel, PanelManager>("WinPanel", "Vandrel.Managers.Menu.WinPanel")
      .Field("levelText", &WinPanel::levelText)
      .Method("HandleNextLevel", &WinPanel::HandleNextLevel);
  // tutorialId is not a field here, since ShowTutorial works it out from the controller type: a
  // type of value 2 gives index 1. The order of tutorialPanels therefore decides which picture a
  // type gets.
  RegisterType<TutorialPanel, PanelManager>("TutorialPanel")
      .Field("tutorialPanels", &TutorialPanel::tutorialPanels);
  RegisterType<LooneyToonsScript, engine::Component>("LooneyToonsScript")
      .Field("looneyToonsTransition", &LooneyToonsScript::looneyToonsTransition);
  RegisterType<LoadingPanel, PanelManager>("LoadingPanel", "Vandrel.Managers.Menu.LoadingPanel")
      .Field("looneyToons", &LoadingPanel::looneyToons)
      .Method("Close", &LoadingPanel::Close);
  // OnSoundChange, OnMusicChange and OnVibrationChange are not listed, because Initialize hands
  // them to the toggles in code. It skips a toggle that is not linked, which then neither shows
  // nor changes its setting through this panel.
  RegisterType<SettingsPanel, PanelManager>("SettingsPanel")
      .Field("animator", &SettingsPanel::animator)
      .Field("soundToggle", &SettingsPanel::soundToggle)
      .Field("musicToggle", &SettingsPanel::musicToggle)
      .Field("vibToggle", &SettingsPanel::vibToggle)
      .Method("Open", &SettingsPanel::Open)
      .Method("Exit", &SettingsPanel::Exit)
      .Method("Restart", &SettingsPanel::Restart)
      .Method("Privacy", &SettingsPanel::Privacy)
      .Method("Rating", &SettingsPanel::Rating);
  RegisterType<MenuManager, engine::Component>("MenuManager", "Vandrel.Managers.MenuManager")
      .Field("gamePanel", &MenuManager::gamePanel)
      .Field("tutorialPanel", &MenuManager::tutorialPanel)
      .Field("loadingPanel", &MenuManager::loadingPanel)
      .Field("settingsPanel", &MenuManager::settingsPanel)
      .Field("failPanel", &MenuManager::failPanel)
      .Field("successPanel", &MenuManager::successPanel);
}

void RegisterHud() {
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
  // Utility is spelled out because the using directives above open just Managers and
  // Managers::Menu.
  RegisterType<Utility::FillPanel, engine::Component>("FillPanel", "Vandrel.Utility.FillPanel")
      .Field("fillImage", &Utility::FillPanel::fillImage)
      .Method("SetFill", &Utility::FillPanel::SetFill);
  // GamePanel is a panel too, so its base entry comes from RegisterPanels. Fields and methods can
  // be mixed in one chain, as here, where a method stands before the fields.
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

void RegisterUpgrades() {
  using KT::GameMechanics::IncrementalIdle::UpgradeButton;
  // This class lives under the root namespace KT, while UpgradePanel below comes from Vandrel's
  // own GameMechanics; their full names differ in the same way. The button's group is left out
  // because Initialize takes it from the button's own object.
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
  // The base here is Game::KTMonoBehaviour rather than engine::Component, and none of the five
  // groups registers that base.
  RegisterType<UpgradePanel, Game::KTMonoBehaviour>(
      "UpgradePanel", "Vandrel.GameMechanics.IncrementalIdle.UpgradePanel")
      .Field("itemDatas", &UpgradePanel::itemDatas)
      .Field("upgradeButtons", &UpgradePanel::upgradeButtons);
}

void RegisterRewardEffects() {
  // There are no fields to offer: the reward and the tweens belong to one run and are set by Begin
  // and Track. The entry serves as the base that the two effects below name.
  RegisterType<RewardEffect, engine::Component>("RewardEffect", "Vandrel.Managers.RewardEffect");
  RegisterType<CurrencyDropText, RewardEffect>("CurrencyDropText",
                                               "Vandrel.Managers.CurrencyDropText")
      .Field("TargetText", &CurrencyDropText::TargetText);
  RegisterType<CurrencyDropElementController, RewardEffect>(
      "CurrencyDropElementController", "Vandrel.Managers.CurrencyDropElementController")
      .Field("dropElements", &CurrencyDropElementController::dropElements);
}

// None of these widgets names another as its base, so their order among themselves is free.
void RegisterWidgets() {
  RegisterType<ButtonFader, engine::Component>("ButtonFader")
      .Method("Haptic", &ButtonFader::Haptic);
  RegisterType<KTToggle, engine::Component>("KTToggle")
      .Field("value", &KTToggle::value)
      .Field("icon", &KTToggle::icon)
      .Field("activeSprite", &KTToggle::activeSprite)
      .Field("passiveSprite", &KTToggle::passiveSprite)
      .Field("disablePosition", &KTToggle::disablePosition)
      .Field("enabledPosition", &KTToggle::enabledPosition)
      .Field("transitionDuration", &KTToggle::transitionDuration)
      .Field("ease", &KTToggle::ease);
  RegisterType<KTButton, engine::Component>("KTButton")
      .Field("punch", &KTButton::punch)
      .Field("duration", &KTButton::duration)
      .Field("vibrato", &KTButton::vibrato)
      .Method("OnClick", &KTButton::OnClick)
      .Method("Punch", &KTButton::Punch);
  RegisterType<IncrementText, engine::Component>("IncrementText")
      .Field("myText", &IncrementText::myText)
      .Field("duration", &IncrementText::duration)
      .Field("ease", &IncrementText::ease)
      .Field("before", &IncrementText::before)
      .Field("after", &IncrementText::after);
  // Start overwrites all four members from the object and the screen, so a value set by content
  // would not last.
  RegisterType<SafeArea, engine::Component>("SafeArea");
}

}  // namespace

void RegisterUiTypes() {
  // This goes before RegisterHud so that PanelManager is described before GamePanel, which names
  // it as base.
  RegisterPanels();
  RegisterHud();
  RegisterUpgrades();
  RegisterRewardEffects();
  RegisterWidgets();
}

}  // namespace Vandrel
