#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameTypes.h"
#include "framework/events/EventHandler.h"
#include "framework/levels/GameManager.h"
#include "framework/services/AssetManager.h"
#include "framework/ui/FailPanel.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/WinPanel.h"

namespace Vandrel::Testing {

// A hub with the menu layer built in code: the HUD (level texts, settings and zoom-out
// buttons, the ferry hint, two port panels, a counter per currency from the fixture's
// "CurrencyUI" template), the tutorial with five pictures, the loading transition over a
// 1000 x 400 rectangle, and the fail and success panels, hidden. Every fade takes 0.5 s.
// Start-up runs with `Boot`; the game manager is attached afterwards so that only its flags
// are used.
class MenuFixture : public HubFixture {
 protected:
  explicit MenuFixture(int currencyCount = 1) : HubFixture(currencyCount) {
    RegisterGameTypes();
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/menus");
    settings = std::make_unique<EditorGameSettings>();
    settings->failPanelAppearTime = 1.0f;
    settings->successPanelAppearTime = 2.0f;
    hub->editorGameSettings = settings.get();
    assets = std::make_unique<AssetManager>();
    assets->prefabData.push_back(
        {"CurrencyUI", engine::Assets::Load<engine::Prefab>("templates/CurrencyUI.template.json")});
    hub->assetManager = assets.get();
    BuildMenus();
  }
  ~MenuFixture() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  // Runs the hub's start-up, then gives it a game manager for its flags.
  void Boot() {
    hub->Initialize();
    game = hub->gameObject()->AddComponent<Managers::GameManager>();
    hub->gameManager = game;
  }

  // Notes every raise of an event by name in `raised`.
  void Note(EventTypes type, std::string what) {
    bus().Register(type,
                   Managers::Events::EventHandler::Keyed(
                       this, static_cast<int>(type),
                       [this, what](const engine::EventArgsPtr&) { raised.push_back(what); }),
                   false);
  }

  // A panel of type P on its own object, with a canvas group at `alpha`.
  template <class P>
  P* MakePanel(const std::string& name, float alpha, bool active) {
    engine::GameObject* object = world.CreateObject(name);
    engine::CanvasGroup* group = object->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    P* panel = object->AddComponent<P>();
    panel->appearTime = 0.5f;
    panel->disappearTime = 0.5f;
    object->SetActive(active);
    return panel;
  }
  engine::GameObject* MakeObject(const std::string& name, bool active) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(active);
    return object;
  }

  void BuildMenus() {
    menu = world.CreateObject("Menus")->AddComponent<Managers::MenuManager>();
    hud = MakePanel<Managers::Menu::GamePanel>("HUD", 0.0f, true);
    hud->settingsButton = MakeObject("Settings", true);
    hud->levelText = world.CreateObject("Level")->AddComponent<engine::Text>();
    hud->nextLevelText = world.CreateObject("Next")->AddComponent<engine::Text>();
    hud->currencyParent = world.CreateObject("Currencies")->transform();
    hud->ZoomOutButton = MakeObject("ZoomOut", false);
    hud->ferryRoute = MakeObject("FerryRoute", false);
    hud->ShipBuyPanel = {MakeObject("Port 1", false), MakeObject("Port 2", false)};
    tutorial = MakePanel<TutorialPanel>("Tutorial", 0.0f, true);
    for (int i = 0; i < 5; ++i) {
      tutorial->tutorialPanels.push_back(MakeObject("Tutorial " + std::to_string(i), false));
    }
    loading = MakePanel<Managers::Menu::LoadingPanel>("Loading", 1.0f, true);
    engine::GameObject* shape = MakeObject("Shape", false);
    transition = shape->AddComponent<engine::RectTransform>();
    transition->SetSizeDelta(engine::Vector2(1000, 400));
    curtain = shape->AddComponent<LooneyToonsScript>();
    curtain->looneyToonsTransition = transition;
    shape->SetActive(true);
    loading->looneyToons = curtain;
    fail = MakePanel<Managers::Menu::FailPanel>("Fail", 0.0f, false);
    fail->levelText = world.CreateObject("FailLevel")->AddComponent<engine::Text>();
    success = MakePanel<Managers::Menu::WinPanel>("Success", 0.0f, false);
    success->levelText = world.CreateObject("WinLevel")->AddComponent<engine::Text>();
    menu->gamePanel = hud;
    menu->tutorialPanel = tutorial;
    menu->loadingPanel = loading;
    menu->failPanel = fail;
    menu->successPanel = success;
  }

  // Steps frames of `dt` real seconds until `seconds` have passed.
  void StepFor(double seconds, double dt = 1.0 / 60.0) {
    for (double done = 0; done < seconds - 1e-9; done += dt) world.Step(dt);
  }
  float Alpha(Managers::Menu::PanelManager* panel) { return panel->canvasGroup->alpha(); }
  bool Active(Managers::Menu::PanelManager* panel) { return panel->gameObject()->activeSelf(); }

  std::unique_ptr<EditorGameSettings> settings;
  std::unique_ptr<AssetManager> assets;
  Managers::GameManager* game = nullptr;
  Managers::MenuManager* menu = nullptr;
  Managers::Menu::GamePanel* hud = nullptr;
  TutorialPanel* tutorial = nullptr;
  Managers::Menu::LoadingPanel* loading = nullptr;
  engine::RectTransform* transition = nullptr;
  LooneyToonsScript* curtain = nullptr;
  Managers::Menu::FailPanel* fail = nullptr;
  Managers::Menu::WinPanel* success = nullptr;
  std::vector<std::string> raised;
};

}  // namespace Vandrel::Testing
