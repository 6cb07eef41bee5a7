#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TouchWidgetFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/events/IntArgs.h"
#include "framework/input/CharacterMovement.h"

namespace Vandrel::Testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Where the stick is pressed; its radius is 75 px, so (45, 60) px off is (0.6, 0.8).
constexpr Vector2 kCentre{500, 250};

// A character with a controller, an animator with "Run" and "Speed", a whole-window stick
// and a walking speed of 10, set up for the level (waiting for its start) in frames of 1/8 s.
class CharacterMovementTest : public TouchWidgetFixture {
 protected:
  CharacterMovementTest() {
    world.SetClock(std::make_unique<engine::FixedClock>(0.125));
    data = std::make_unique<PlayerScriptable>();
    data->Speed = 10;
    animation.parameters.push_back({"Run", engine::AnimatorParameterType::Bool});
    animation.parameters.push_back({"Speed", engine::AnimatorParameterType::Float});
    stick = world.CreateObject("Joystick")->AddComponent<engine::JoystickInput>();
    engine::GameObject* player = world.CreateObject("Player");
    player->AddComponent<engine::CharacterController>();
    character = player->AddComponent<CharacterMovement>();
    engine::GameObject* model = world.CreateObject("Model");
    model->transform()->SetParent(player->transform(), false);
    model->transform()->SetLocalEulerAngles({0, 30, 0});
    anim = model->AddComponent<engine::Animator>();
    anim->controller = &animation;
    character->anim = anim;
    character->dynamicJoystick = stick;
    character->_playerScriptable = data.get();
    character->OnSceneLoadComplete();
  }

  void StartLevel() {
    bus().InvokeEvent(EventTypes::LevelStart, std::make_shared<Managers::Events::IntArgs>(0));
  }
  // Holds the stick at `input` (each axis in -1..1) from the next frame on.
  void Push(Vector2 input) {
    Press(kCentre);
    engine::Input::QueuePointerMove(kCentre + input * 75.0f);
  }
  float Yaw() const { return character->transform()->eulerAngles().y; }

  std::unique_ptr<PlayerScriptable> data;
  engine::AnimatorController animation;
  engine::JoystickInput* stick = nullptr;
  CharacterMovement* character = nullptr;
  engine::Animator* anim = nullptr;
};

TEST_F(CharacterMovementTest, AtSixTenthsRightAndEightTenthsUpItWalksAndTurnsThatWay) {
  StartLevel();
  Push({0.6f, 0.8f});
  world.StepSeconds(1);
  const Vector3 at = character->transform()->position();
  EXPECT_NEAR(at.x, 1.2f, 1e-3);
  EXPECT_NEAR(at.z, 1.6f, 1e-3);
  EXPECT_FLOAT_EQ(at.y, 0.85f);
  EXPECT_TRUE(anim->GetBool("Run"));
  EXPECT_NEAR(anim->GetFloat("Speed"), 2 * 0.25f, 1e-3);  // 2 units a second
  EXPECT_EQ(anim->transform()->localRotation(), engine::Quaternion::identity());
  world.StepSeconds(1);
  EXPECT_NEAR(character->rotAngle, 36.87f, 0.01f);
  EXPECT_NEAR(Yaw(), 36.87f, 0.01f);
}

TEST_F(CharacterMovementTest, TurnsTheShortWayRound) {
  character->transform()->SetEulerAngles({0, 170, 0});
  StartLevel();
  Push({-0.5f, -0.5f});
  world.Step();
  world.Step();
  EXPECT_FLOAT_EQ(character->rotAngle, -135);
  EXPECT_GT(engine::Mathf::DeltaAngle(170, Yaw()), 0) << "it turns on through 180";
  world.StepSeconds(2);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), -135), 0, 0.01f);
}

struct StandCase {
  const char* name;
  bool levelStarted;
  Vector2 input;
  bool stickShown;
};

class CharacterStandsTable : public CharacterMovementTest,
                             public ::testing::WithParamInterface<StandCase> {};

// The character walks only after the level's start, with both of the stick's values non-zero
// (a stick pushed straight along one axis leaves it standing), and with the stick shown: a
// hidden stick reads nothing.
TEST_P(CharacterStandsTable, NeitherWalksNorTurns) {
  const StandCase& c = GetParam();
  character->transform()->SetPosition({1, 0, 2});
  character->transform()->SetEulerAngles({0, 10, 0});
  if (c.levelStarted) StartLevel();
  stick->gameObject()->SetActive(c.stickShown);
  Push(c.input);
  world.StepSeconds(1);
  EXPECT_EQ(character->transform()->position(), Vector3(1, 0, 2));
  EXPECT_NEAR(Yaw(), 10, 1e-3);
  EXPECT_FALSE(anim->GetBool("Run"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CharacterStandsTable,
    ::testing::Values(StandCase{"BeforeTheLevelStarts", false, {0.6f, 0.8f}, true},
                      StandCase{"StraightForward", true, {0, 1}, true},
                      StandCase{"StraightRight", true, {1, 0}, true},
                      StandCase{"StickHidden", true, {0.6f, 0.8f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMovementTest, GettingIntoATurretSuspendsItUntilItGetsOut) {
  StartLevel();
  character->GetInTurret(nullptr);
  Push({0.6f, 0.8f});
  world.StepSeconds(0.5);
  EXPECT_EQ(character->transform()->position().x, 0);
  character->GetOutTurret(nullptr);
  world.StepSeconds(0.5);
  EXPECT_GT(character->transform()->position().x, 0);
}

}  // namespace
}  // namespace Vandrel::Testing
