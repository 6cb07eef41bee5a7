#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TouchWidgetFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/Joystick.h"

namespace Vandrel::Testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using InputSystem::Joystick;

// A joystick on the full-screen touch area, with its base and knob.
class JoystickTest : public TouchWidgetFixture {
 protected:
  JoystickTest() {
    stick = area->AddComponent<Joystick>();
    engine::GameObject* base = Child(area, "Base");
    stick->background = base->AddComponent<engine::CanvasGroup>();
    stick->handler = Child(base, "Knob")->transform();
  }
  void Start() {
    stick->Initialize();
    stick->SetInput(true);
  }
  Vector3 Knob() const { return stick->handler->localPosition(); }
  Vector3 Base() const { return stick->background->transform()->localPosition(); }
  float Alpha() const { return stick->background->alpha(); }
  float Scale() const { return stick->background->transform()->localScale().x; }

  Joystick* stick = nullptr;
};

// One hold: where it begins, where the finger goes, and what the stick shows afterwards.
struct DragCase {
  const char* name;
  float range;
  bool moveable;
  float canvasScale;  // screen pixels per canvas unit
  Vector2 press;
  std::vector<Vector2> drags;
  Vector2 input;
  Vector3 knob;  // canvas units in the base's space
  Vector3 base;  // canvas units from the touch area's centre
};

const DragCase kDragCases[] = {
    {"inside the range",
     75,
     false,
     1,
     {500, 250},
     {{530, 290}},
     {0.4f, 40 / 75.0f},
     {30, 40, 0},
     {0, 0, 0}},
    {"exactly the range, not scaled, base kept",
     75,
     true,
     1,
     {500, 250},
     {{575, 250}},
     {1, 0},
     {75, 0, 0},
     {0, 0, 0}},
    {"twice the range", 75, false, 1, {500, 250}, {{650, 250}}, {1, 0}, {75, 0, 0}, {0, 0, 0}},
    {"movable base pulled along, then back 10",
     75,
     true,
     1,
     {500, 250},
     {{650, 250}, {640, 250}},
     {65 / 75.0f, 0},
     {65, 0, 0},
     {75, 0, 0}},
    {"pointer off screen clamped to the corner",
     75,
     false,
     1,
     {960, 40},
     {{1100, -30}},
     {40 / 75.0f, -40 / 75.0f},
     {40, -40, 0},
     {460, -210, 0}},
    {"range 0 keeps the knob centred",
     0,
     false,
     1,
     {500, 250},
     {{600, 300}},
     {0, 0},
     {0, 0, 0},
     {0, 0, 0}},
    {"pixels become canvas units",
     75,
     false,
     2,
     {500, 250},
     {{650, 250}},
     {1, 0},
     {75, 0, 0},
     {0, 0, 0}},
    {"base placed at an off-centre press",
     75,
     false,
     1,
     {100, 400},
     {{100, 400 - 20}},
     {0, -20 / 75.0f},
     {0, -20, 0},
     {-400, 150, 0}},
};

TEST_F(JoystickTest, DragTable) {
  for (const DragCase& c : kDragCases) {
    SCOPED_TRACE(c.name);
    stick->handlerRange = c.range;
    stick->moveable = c.moveable;
    scaler->scaleFactor = c.canvasScale;
    Start();
    Press(c.press);
    for (Vector2 to : c.drags) Move(to);
    EXPECT_NEAR(stick->inputData.x, c.input.x, 1e-4f);
    EXPECT_NEAR(stick->inputData.y, c.input.y, 1e-4f);
    EXPECT_FALSE(std::isnan(stick->inputData.x) || std::isnan(stick->inputData.y));
    EXPECT_TRUE(Vector3::Distance(Knob(), c.knob) < 1e-3f) << Knob().ToString();
    EXPECT_TRUE(Vector3::Distance(Base(), c.base) < 1e-3f) << Base().ToString();
    Release(c.drags.back());
    EXPECT_EQ(stick->inputData, Vector2::zero());
  }
}

TEST_F(JoystickTest, RaisesHoldStartStationaryAndHoldFinishWithFreshPayloads) {
  Start();
  Press({500, 250});
  Move({530, 290});
  Move({500, 250});
  Release({500, 250});
  ASSERT_EQ(raised.size(), 4u);
  const char* order[] = {"start", "stationary", "stationary", "finish"};
  const Vector3 payloads[] = {{0, 0, 0}, {0.4f, 40 / 75.0f, 0}, {0, 0, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(raised[i].event, order[i]);
    EXPECT_NEAR(raised[i].x, payloads[i].x, 1e-4f) << i;
    EXPECT_NEAR(raised[i].y, payloads[i].y, 1e-4f) << i;
    EXPECT_EQ(raised[i].z, 0) << i;
  }
  EXPECT_NE(raised[1].payload, raised[2].payload);  // a listener may keep what it was given
  // Undrawn, the stick still works: its base stays switched on and transparent.
  EXPECT_TRUE(stick->background->gameObject()->activeSelf());
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(JoystickTest, SwitchedOffTheAreaTakesNoPressUntilSwitchedOnAgain) {
  // A base that can be hit still hands its presses up to the stick, which refuses them.
  stick->background->gameObject()->AddComponent<engine::Image>();
  Start();
  EXPECT_TRUE(stick->inputArea->raycastTarget());
  stick->SetInput(false);
  EXPECT_FALSE(stick->inputArea->raycastTarget());
  Press({500, 250});
  Move({520, 250});
  Release({520, 250});
  EXPECT_TRUE(raised.empty());
  stick->SetInput(true);
  Press({500, 250});
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(JoystickTest, DrawnWithoutAnimationTheBaseIsSwitchedOnForTheHold) {
  stick->showGraphics = true;
  Start();
  EXPECT_EQ(Alpha(), 1);  // authored visibility until the first press
  Press({500, 250});
  EXPECT_TRUE(stick->background->gameObject()->activeSelf());
  Release({500, 250});
  EXPECT_FALSE(stick->background->gameObject()->activeSelf());
  EXPECT_FALSE(stick->joystickSequence);
  Press({500, 250});
  stick->SetInput(false);  // switching off during a hold hides the stick
  EXPECT_FALSE(stick->background->gameObject()->activeSelf());
}

TEST_F(JoystickTest, AReleaseDuringTheShowStopsItWhereItIsAndHidesFromThere) {
  stick->showGraphics = true;
  stick->animated = true;
  stick->background->SetAlpha(0);  // as authored for an animated base
  Start();
  EXPECT_EQ(Scale(), 0);
  engine::Time::SetTimeScale(0);  // the animations follow unscaled time
  Press({500, 250});
  world.StepFrames(30);
  const float alpha = Alpha();
  const float scale = Scale();
  EXPECT_GT(alpha, 0.1f);
  EXPECT_LT(alpha, 0.9f);
  EXPECT_GT(scale, 0);
  engine::TweenHandle show = stick->joystickSequence;
  ASSERT_TRUE(show);
  engine::Input::QueuePointerUp({500, 250});
  world.Step();  // the release comes at the input phase, before this frame's tweens
  EXPECT_FALSE(show);
  EXPECT_TRUE(stick->joystickSequence);
  EXPECT_LE(Alpha(), alpha);  // not completed to 1 first: fading back from where it was
  EXPECT_GT(Alpha(), 0.1f);
  world.StepFrames(2 * 60 + 5);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(stick->joystickSequence);
}

TEST_F(JoystickTest, AResizedScreenIsFollowedByTheBaseAndTheInput) {
  Start();
  engine::Screen::SetResolution(500, 500);
  Press({250, 250});  // the centre of the new screen
  EXPECT_TRUE(Vector3::Distance(Base(), Vector3::zero()) < 1e-3f) << Base().ToString();
  EXPECT_EQ(stick->rectSize, Vector2(500, 500));
  Move({325, 250});
  EXPECT_NEAR(stick->inputData.x, 1, 1e-4f);
}

}  // namespace
}  // namespace Vandrel::Testing
