/*
 * Checks four small widgets on a bare canvas: the switch, the punching button, the counting text
 * and the safe area rectangle. The fixture stops game time, so whatever still moves runs on
 * unscaled time. Tests create a widget, act on it directly or through queued pointer input, and
 * step the world by a chosen time to look at an animation halfway and after its end. Positions are
 * given from the parent's centre, while pointer positions are screen coordinates from the corner,
 * so the middle of the canvas is (200, 150) for a press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/IncrementText.h"
#include "framework/ui/KTButton.h"
#include "framework/ui/KTToggle.h"
#include "framework/ui/SafeArea.h"

namespace {

using engine::Vector2;

// A 400 x 300 screen with a canvas, paused: every widget must move on unscaled time.
class WidgetsTest : public ::testing::Test {
 protected:
  WidgetsTest() {
    engine::Screen::SetResolution(400, 300);
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Time::SetTimeScale(0);
  }

  // A centred rectangle of `size` under `parent` at `position` from its centre.
  engine::RectTransform* Rect(engine::GameObject* parent, const char* name, Vector2 position,
                              Vector2 size) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetParent(parent->transform(), false);
    engine::RectTransform* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // A 100 x 50 switch in the middle of the screen with its knob and two sprites.
  KTToggle* MakeToggle() {
    engine::RectTransform* body = Rect(canvas, "Toggle", {0, 0}, {100, 50});
    body->gameObject()->AddComponent<engine::Image>();
    KTToggle* toggle = body->gameObject()->AddComponent<KTToggle>();
    engine::RectTransform* knob = Rect(body->gameObject(), "Knob", {0, 0}, {40, 40});
    toggle->icon = knob->gameObject()->AddComponent<engine::Image>();
    // Keeps the knob from catching presses meant for the body beneath it.
    toggle->icon->SetRaycastTarget(false);
    toggle->activeSprite = engine::Sprite::Create(engine::Texture2D::white());
    toggle->passiveSprite = engine::Sprite::Create(engine::Texture2D::white());
    toggle->disablePosition = {-25, 0};
    toggle->enabledPosition = {25, 0};
    return toggle;
  }
  Vector2 Knob(KTToggle* toggle) {
    return toggle->icon->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  // Queued input takes effect in a frame, so the step belongs to the press; without it the press
  // and the release would land in the same frame.
  void Press(Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
  }
  void Release(Vector2 at) {
    engine::Input::QueuePointerUp(at);
    world.Step();
  }

  engine::World world;
  engine::GameObject* canvas;
};

TEST_F(WidgetsTest, AReleaseFlipsTheSwitchWhenThePressBeganOnIt) {
  struct Case {
    const char* name;
    Vector2 press, release;
    bool flips;
  };
  // The switch covers x 150 to 250 and y 125 to 175. What counts is where the press began: (390,
  // 10) is far outside and still flips it, while a release on the switch after a press at (20, 20)
  // does not.
  const Case cases[] = {
      {"inside", {200, 150}, {210, 150}, true},
      {"dragged off", {200, 150}, {390, 10}, true},
      {"pressed elsewhere", {20, 20}, {200, 150}, false},
  };
  for (const Case& c : cases) {
    KTToggle* toggle = MakeToggle();
    std::vector<bool> told;
    toggle->Setup(true, [&told](bool value) { told.push_back(value); });
    Press(c.press);
    Release(c.release);
    if (!c.flips) {
      EXPECT_TRUE(toggle->value) << c.name;
      EXPECT_TRUE(told.empty()) << c.name;
    } else {
      EXPECT_FALSE(toggle->value) << c.name;
      EXPECT_EQ(told, std::vector<bool>{false}) << c.name;
      EXPECT_EQ(toggle->icon->sprite(), toggle->passiveSprite) << c.name << ": at once";
      // The sprite changes at once but the knob takes 0.4 s. It is still under way after the
      // release frame and 0.2 s more, and has arrived once another 0.2 s have passed.
      EXPECT_NE(Knob(toggle), toggle->disablePosition) << c.name << ": the knob slides";
      world.Step(0.2);
      EXPECT_NE(Knob(toggle), toggle->disablePosition) << c.name << ": over 0.4 s";
      world.Step(0.2);
      EXPECT_EQ(Knob(toggle), toggle->disablePosition) << c.name;
    }
    // The switches of all cases share one place on the screen, so a leftover one could take the
    // next case's press.
    world.DestroyImmediate(toggle->gameObject());
  }
}

TEST_F(WidgetsTest, SetupShowsTheStateAtOnceStopsASlideAndNeverCallsBack) {
  KTToggle* toggle = MakeToggle();
  int calls = 0;
  toggle->Setup(false, [&calls](bool) { ++calls; });
  EXPECT_EQ(Knob(toggle), toggle->disablePosition);
  EXPECT_EQ(toggle->icon->sprite(), toggle->passiveSprite);
  Press({200, 150});
  Release({200, 150});
  world.Step(0.1);
  ASSERT_EQ(calls, 1);
  // The click has turned the switch on and its knob is 0.1 s into the slide. Setup must win over
  // both: back to off, knob in place, with no frame in between.
  toggle->Setup(false, [&calls](bool) { ++calls; });
  EXPECT_FALSE(toggle->value);
  EXPECT_EQ(Knob(toggle), toggle->disablePosition);
  EXPECT_EQ(toggle->icon->sprite(), toggle->passiveSprite);
  // Longer than the whole 0.4 s slide, so a slide that was still alive would have carried the knob
  // to the on position by now.
  world.Step(0.5);
  EXPECT_EQ(Knob(toggle), toggle->disablePosition) << "the slide toward on was stopped";
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetsTest, ASecondClickCompletesTheRunningPunchFirst) {
  engine::RectTransform* rect = Rect(canvas, "Button", {0, 0}, {100, 50});
  KTButton* button = rect->gameObject()->AddComponent<KTButton>();
  const engine::Vector3 rest(1, 1, 1);
  button->OnClick();
  world.Step(0.07);  // between two swings of the six
  EXPECT_NE(rect->transform()->localScale(), rest) << "punching while paused";
  button->OnClick();
  // Finishing the old punch first brings the scale back to 1. If the new punch began from a half
  // swung scale, it would take that as its rest size and the button would stay distorted.
  EXPECT_EQ(rect->transform()->localScale(), rest);
  world.Step(0.07);
  EXPECT_NE(rect->transform()->localScale(), rest);
  // 0.32 s after the second click, which is past the end of its punch.
  world.Step(0.25);
  EXPECT_EQ(rect->transform()->localScale(), rest);
}

TEST_F(WidgetsTest, ACountShowsTheValueTruncatedTowardZeroBetweenItsStrings) {
  struct Case {
    float from, to;
    const char* shown;
  };
  // Truncation and rounding down differ below zero: -2.7 has to show -2, not -3. The second case
  // counts downwards, and its 0.5 shows 0.
  const Case cases[] = {{0, 7.9f, "x7 coins"}, {10, 0.5f, "x0 coins"}, {0, -2.7f, "x-2 coins"}};
  engine::RectTransform* rect = Rect(canvas, "Count", {0, 0}, {200, 50});
  IncrementText* count = rect->gameObject()->AddComponent<IncrementText>();
  count->myText = rect->gameObject()->AddComponent<engine::Text>();
  count->duration = 0.5f;
  count->before = "x";
  count->after = " coins";
  for (const Case& c : cases) {
    count->SetValue(c.from, c.to);
    world.Step(0.6);
    EXPECT_EQ(count->myText->text(), c.shown);
  }
}

TEST_F(WidgetsTest, ANewCountStartsFromItsOwnStartAndStopsTheOldOne) {
  engine::RectTransform* rect = Rect(canvas, "Count", {0, 0}, {200, 50});
  IncrementText* count = rect->gameObject()->AddComponent<IncrementText>();
  count->myText = rect->gameObject()->AddComponent<engine::Text>();
  count->duration = 1.0f;
  // With a linear ease, half the time is half the way, which makes the values in the middle exact:
  // 50 between 0 and 100, 250 between 200 and 300.
  count->ease = engine::Ease::Linear;
  count->SetValue(0, 100);
  world.Step(0.5);
  EXPECT_EQ(count->myText->text(), "50");
  count->SetValue(200, 300);
  // The first count would have reached its end at this moment. Were it still running, it would
  // write to the same text and compete with the 250.
  world.Step(0.5);
  EXPECT_EQ(count->myText->text(), "250");
  world.Step(0.6);
  EXPECT_EQ(count->myText->text(), "300");
}

TEST_F(WidgetsTest, TheRectangleIsAnchoredToTheSafeAreaOnceOnItsFirstFrame) {
  struct Case {
    int width, height;
    float left, bottom, right, top;  // insets of the safe area
    Vector2 minAnchor, maxAnchor;
  };
  // An anchor is the safe edge divided by the screen size. With a top inset of 90, the upper edge
  // is (2340 - 90) / 2340 = 2250 / 2340; with 40 on the right, it is (1280 - 40) / 1280 = 1240 /
  // 1280.
  const Case cases[] = {
      {1080, 2340, 0, 0, 0, 90, {0, 0}, {1, 2250.0f / 2340.0f}},
      {1080, 2340, 0, 0, 0, 0, {0, 0}, {1, 1}},
      {1280, 720, 40, 20, 40, 0, {40.0f / 1280, 20.0f / 720}, {1240.0f / 1280, 1}},
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    engine::Screen::SetSafeAreaInsets(c.left, c.bottom, c.right, c.top);
    engine::RectTransform* rect = Rect(canvas, "Safe", {5, 7}, {-10, -20});
    // Taken before the component is added. Moving the anchors must leave these offsets alone, so
    // the rectangle keeps its margins, now measured from the safe area.
    const Vector2 offsetMin = rect->offsetMin(), offsetMax = rect->offsetMax();
    rect->gameObject()->AddComponent<SafeArea>();
    world.Step();
    EXPECT_EQ(rect->anchorMin(), c.minAnchor) << c.width << "x" << c.height;
    EXPECT_EQ(rect->anchorMax(), c.maxAnchor) << c.width << "x" << c.height;
    EXPECT_EQ(rect->offsetMin(), offsetMin);
    EXPECT_EQ(rect->offsetMax(), offsetMax);
    engine::Screen::SetSafeAreaInsets(0, 300, 0, 0);
    world.Step();
    EXPECT_EQ(rect->anchorMax(), c.maxAnchor) << "a later change is not followed";
    world.DestroyImmediate(rect->gameObject());
  }
  EXPECT_NEAR(2250.0f / 2340.0f, 0.9615f, 1e-4f);
}

}  // namespace
