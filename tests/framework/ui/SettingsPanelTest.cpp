/*
 * Checks the settings panel together with the settings service behind it: its switches, its pause
 * and resume of game time, and the events it raises. The fixture builds the panel by hand and
 * leaves Boot to the tests, so saved preferences can be put in place before they are read. A test
 * then calls Boot, Initialize and usually Open, in that order, and acts on the panel or taps the
 * screen. Record adds raised events to the journal, whose exact content and order are compared.
 * Fades are followed with Wait, and they must go on while the time scale is 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SettingsPanel.h"
#include "tests/framework/services/SettingsFixture.h"

namespace Vandrel::Testing {
namespace {

using engine::Time;
using engine::Vector2;

// A booted hub and a hidden settings panel filling a 400 x 300 screen, with its animator's
// "Open" and "Close" states and three switches in a column at y 225, 150 and 75.
class SettingsPanelTest : public SettingsFixture {
 protected:
  SettingsPanelTest() {
    engine::Screen::SetResolution(400, 300);
    // The fixture owns the controller and the animator gets a plain pointer to it, so the
    // controller has to stay alive for as long as the animator is used.
    controller = std::make_unique<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.resize(2);
    layer.states[0].name = "Close";
    layer.states[1].name = "Open";
    controller->layers.push_back(layer);

    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* rect = Rect(canvas, "SettingsPanel", {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size stretch the panel over the whole canvas, so its
    // centre is the screen centre, (200, 150).
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    engine::GameObject* object = rect->gameObject();
    group = object->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    panel = object->AddComponent<SettingsPanel>();
    panel->appearTime = 0.5f;
    panel->disappearTime = 0.5f;
    panel->animator = object->AddComponent<engine::Animator>();
    panel->animator->controller = controller.get();
    // The y values are offsets from the centre at 150: 75 puts Sound at 225, 0 puts Music at 150
    // and -75 puts Vibration at 75. The tap at (200, 75) further down depends on this.
    panel->soundToggle = MakeToggle(object, "Sound", 75);
    panel->musicToggle = MakeToggle(object, "Music", 0);
    panel->vibToggle = MakeToggle(object, "Vibration", -75);
    // Comes last, so that the tests start from a hidden panel and Open has to switch it on.
    object->SetActive(false);
  }

  engine::RectTransform* Rect(engine::GameObject* parent, const char* name, Vector2 position,
                              Vector2 size) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetParent(parent->transform(), false);
    engine::RectTransform* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }
  KTToggle* MakeToggle(engine::GameObject* panelObject, const char* name, float y) {
    engine::RectTransform* body = Rect(panelObject, name, {0, y}, {100, 50});
    body->gameObject()->AddComponent<engine::Image>();
    KTToggle* toggle = body->gameObject()->AddComponent<KTToggle>();
    engine::RectTransform* knob = Rect(body->gameObject(), "Knob", {0, 0}, {40, 40});
    toggle->icon = knob->gameObject()->AddComponent<engine::Image>();
    // The knob lies on top of the body. Were it a raycast target, it would catch the press in
    // place of the switch.
    toggle->icon->SetRaycastTarget(false);
    toggle->disablePosition = {-25, 0};
    toggle->enabledPosition = {25, 0};
    return toggle;
  }
  // Press and release go into separate frames, so the input is handled as a complete click and not
  // as two changes in one frame.
  void Tap(Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }
  std::string State() { return std::string(panel->animator->currentStateName()); }

  std::unique_ptr<engine::AnimatorController> controller;
  engine::CanvasGroup* group;
  SettingsPanel* panel;
};

TEST_F(SettingsPanelTest, InitialiseShowsTheSavedSwitchesWithoutSavingOrAnnouncingThem) {
  engine::PlayerPrefs::SetInt("SoundFxState", 0);
  // A stored 2 reads as off. Because the number is neither 0 nor 1, finding it unchanged at the
  // end proves that Initialize did not write the setting back. Music has no stored key at all,
  // reads as on, and must still have no key afterwards.
  engine::PlayerPrefs::SetInt("VibrationState", 2);
  Boot();
  Record(EventTypes::VibrationChange, "VibrationChange");
  panel->Initialize();
  EXPECT_FALSE(panel->soundToggle->value);
  EXPECT_TRUE(panel->musicToggle->value);
  EXPECT_FALSE(panel->vibToggle->value);
  // No frame has run since Initialize, so the knob must be placed directly and not slid into
  // position.
  EXPECT_EQ(panel->musicToggle->icon->GetComponent<engine::RectTransform>()->anchoredPosition(),
            Vector2(25, 0));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("MusicState"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VibrationState"), 2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SettingsPanelTest, OpenPausesAtOnceAndKeepsFadingWhileTheGameStands) {
  Boot();
  panel->Initialize();
  Record(EventTypes::OnPause, "OnPause");
  panel->Open();
  EXPECT_EQ(journal, std::vector<std::string>{"OnPause"});
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(State(), "Open");
  // The fade takes 0.5 s. After 0.3 s the time scale is already 0 and the alpha is still below 1,
  // so the rest of the fade has to run on real time; 0.6 s is past its end.
  Wait(0.3);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const float alphaAtPause = group->alpha();
  EXPECT_LT(alphaAtPause, 1.0f);
  Wait(0.3);
  EXPECT_EQ(group->alpha(), 1.0f) << "the fade runs on while the time scale is 0";
  world.Step();
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts());

  Tap({200, 75});  // the vibration switch, on a paused game
  EXPECT_FALSE(settings->VibOn());
  // The default of -1 tells a saved 0 apart from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VibrationState", -1), 0);
}

TEST_F(SettingsPanelTest, TheVibrationSwitchAnnouncesItsNewValueTwice) {
  Boot();
  panel->Initialize();
  Record(EventTypes::VibrationChange, "VibrationChange");
  panel->OnVibrationChange(false);
  // The exact list fixes the count at two, so dropping or adding an announcement fails here.
  // Handlers of this event must cope with hearing the same value twice.
  EXPECT_EQ(journal, (std::vector<std::string>{"VibrationChange false", "VibrationChange false"}));
}

TEST_F(SettingsPanelTest, TheSoundSwitchSavesAndFadesTheSoundVolume) {
  Boot();
  panel->Initialize();
  panel->Open();
  engine::PointerEventData release;
  // Calling the handler directly skips the routing of input, so no press is needed first; the
  // release alone flips the switch from on to off.
  panel->soundToggle->OnPointerUp(release);
  EXPECT_FALSE(settings->SoundFx());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundFxState", -1), 0);
  Wait(0.6);
  EXPECT_FLOAT_EQ(Param("SoundVolume"), -80.0f);
}

TEST_F(SettingsPanelTest, ExitFadesOutPlaysCloseResumesAndHidesThePanel) {
  Boot();
  panel->Initialize();
  panel->Open();
  Wait(0.1);
  Record(EventTypes::OnResume, "OnResume");
  // After 0.1 s the time scale may still be on its way down. Exit has to turn it round from this
  // value, and one more step must already bring it above it.
  const float reached = Time::timeScale();
  panel->Exit();
  EXPECT_EQ(journal, std::vector<std::string>{"OnResume"});
  EXPECT_EQ(State(), "Close");
  world.Step(0.1);
  EXPECT_GT(Time::timeScale(), reached);
  Wait(0.3);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The panel needs its full 0.5 s fade before it switches off; 0.7 s have passed since Exit,
  // while game time was back at full speed by 0.4 s.
  Wait(0.3);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
}

TEST_F(SettingsPanelTest, RestartRaisesItsThreeEventsInOrderThenExits) {
  Boot();
  panel->Initialize();
  panel->Open();
  Wait(0.5);
  // Recording starts only now, so the journal holds nothing from opening the panel. An entry
  // carries the event's argument after its name, as in "ZoomToShip 0", or just the name when there
  // is none.
  for (auto [type, name] : {std::pair{EventTypes::OnRestartClick, "OnRestartClick"},
                            std::pair{EventTypes::LoadSceneStart, "LoadSceneStart"},
                            std::pair{EventTypes::ZoomToShip, "ZoomToShip"},
                            std::pair{EventTypes::OnResume, "OnResume"}}) {
    Record(type, name);
  }
  panel->Restart();
  EXPECT_EQ(journal, (std::vector<std::string>{"OnRestartClick", "LoadSceneStart false",
                                               "ZoomToShip 0", "OnResume"}));
  EXPECT_EQ(State(), "Close");
  Wait(1.0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Param("MusicLowpass"), 100.0f) << "the restart click muffles the music";
}

}  // namespace
}  // namespace Vandrel::Testing
