/*
 * Drives a JoystickInput with queued key and pointer events, stepping the world so that they take
 * effect. Most checks go through Reads, which compares the stick's value after the step with the
 * expected one and does the same for the value StickReader copied during its Update. A stick that
 * is right only after the frame therefore fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/JoystickInput.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Notes the joystick's values in its Update, as the walking character reads them.
class StickReader : public Component {
 public:
  JoystickInput* stick = nullptr;
  Vector2 seen;
  void Update() override { seen = stick->Direction(); }
};

class JoystickInputTest : public ::testing::Test {
 protected:
  JoystickInputTest() {
    GameObject* object = world.CreateObject("Joystick");
    stick = object->AddComponent<JoystickInput>();
    stick->touchAreaPosition = Vector2(0, 0);
    stick->touchAreaSize = Vector2(400, 300);
    // Drag offsets are divided by this radius, so 50 units of pointer travel read as 0.5.
    stick->radius = 100.0f;
    reader = world.CreateObject("Player")->AddComponent<StickReader>();
    reader->stick = stick;
  }

  // Presses the pointer at `point` for one frame (the stick's centre is where the pointer is
  // in the frame the press arrives).
  void Press(Vector2 point) {
    Input::QueuePointerDown(point);
    world.Step();
  }

  // Moves the held pointer for one frame.
  void Drag(Vector2 point) {
    Input::QueuePointerMove(point);
    world.Step();
  }

  // Holds exactly these keys for the next frame.
  void HoldKeys(const std::vector<std::string>& keys) {
    // Releases are queued before presses, so a key found in both the old and the new set, such as
    // left in two neighbouring cases, ends the frame held. The other order would leave it
    // released.
    for (const std::string& key : held) Input::QueueKeyUp(key);
    for (const std::string& key : keys) Input::QueueKeyDown(key);
    held = keys;
    world.Step();
  }

  ::testing::AssertionResult Reads(Vector2 expected) {
    // The direct read uses the two axis accessors while the reader used Direction, so one check
    // covers both ways of reading.
    const Vector2 value(stick->Horizontal(), stick->Vertical());
    if ((value - expected).magnitude() < 1e-4f && (reader->seen - expected).magnitude() < 1e-4f) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "stick " << value.ToString() << ", seen in Update " << reader->seen.ToString()
           << ", wanted " << expected.ToString();
  }

  World world;
  JoystickInput* stick = nullptr;
  StickReader* reader = nullptr;
  std::vector<std::string> held;
};

TEST_F(JoystickInputTest, ArrowKeysAndLettersPushTheStick) {
  // One over the square root of two: two perpendicular keys give a vector of length 1, not 1.41.
  const float diagonal = 0.70710678f;
  struct Case {
    std::vector<std::string> keys;
    Vector2 value;
  };
  // Opposite keys cancel out, and two keys for the same direction count once, so left with a stays
  // at -1. The empty last row leaves no key held for the check that follows the loop.
  const Case cases[] = {
      {{"right"}, Vector2(1, 0)},
      {{"a"}, Vector2(-1, 0)},
      {{"w"}, Vector2(0, 1)},
      {{"down"}, Vector2(0, -1)},
      {{"up", "d"}, Vector2(diagonal, diagonal)},
      {{"left", "s"}, Vector2(-diagonal, -diagonal)},
      {{"left", "right"}, Vector2(0, 0)},
      {{"left", "a"}, Vector2(-1, 0)},
      {{"space"}, Vector2(0, 0)},
      {{}, Vector2(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.keys.size() << " keys, first " << (c.keys.empty() ? "none" : c.keys[0]));
    HoldKeys(c.keys);
    EXPECT_TRUE(Reads(c.value));
  }
  stick->keyboard = false;
  HoldKeys({"right"});
  EXPECT_TRUE(Reads(Vector2(0, 0)));
}

TEST_F(JoystickInputTest, PointerDragFromThePressPointPushesTheStick) {
  Press(Vector2(200, 150));
  EXPECT_TRUE(stick->isDragging());
  EXPECT_TRUE(Reads(Vector2(0, 0)));

  struct Case {
    Vector2 pointer;
    Vector2 value;
  };
  // Offsets count from the press point (200, 150). The pointer at (260, 70) is (60, -80) away,
  // which over the radius of 100 gives (0.6, -0.8).
  const Case cases[] = {
      {Vector2(260, 70), Vector2(0.6f, -0.8f)},
      {Vector2(150, 150), Vector2(-0.5f, 0)},
      {Vector2(500, 150), Vector2(1, 0)},   // beyond the radius: full length
      {Vector2(200, 1000), Vector2(0, 1)},  // outside the area: the drag goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer.ToString());
    Drag(c.pointer);
    EXPECT_TRUE(Reads(c.value));
  }
  Input::QueuePointerUp(Vector2(200, 1000));
  world.Step();
  EXPECT_FALSE(stick->isDragging());
  EXPECT_TRUE(Reads(Vector2(0, 0)));
}

TEST_F(JoystickInputTest, PressOutsideTheTouchAreaIsIgnored) {
  Press(Vector2(450, 100));
  Drag(Vector2(500, 100));
  EXPECT_FALSE(stick->isDragging());
  EXPECT_TRUE(Reads(Vector2(0, 0)));
}

TEST_F(JoystickInputTest, DragOverridesTheKeys) {
  // The left key stays down for the whole test. A press takes over even before it has moved, hence
  // the zero, and the key counts again once the pointer is released.
  HoldKeys({"left"});
  Press(Vector2(100, 100));
  EXPECT_TRUE(Reads(Vector2(0, 0)));
  Drag(Vector2(100, 150));
  EXPECT_TRUE(Reads(Vector2(0, 0.5f)));
  Input::QueuePointerUp(Vector2(100, 150));
  world.Step();
  EXPECT_TRUE(Reads(Vector2(-1, 0)));
}

TEST_F(JoystickInputTest, DeadZoneSnappingAndAFollowingCentreShapeTheValue) {
  stick->deadZone = 0.2f;
  stick->snapX = true;
  Press(Vector2(100, 100));
  Drag(Vector2(110, 110));  // 0.14 long: inside the dead zone
  EXPECT_TRUE(Reads(Vector2(0, 0)));
  // The offset (30, 40) has length 0.5 after scaling and passes the dead zone. Snapping then turns
  // x from 0.3 into 1, while y keeps its 0.4.
  Drag(Vector2(130, 140));
  EXPECT_TRUE(Reads(Vector2(1, 0.4f)));
  // No step follows here, so this release and the next press arrive in the same frame, with the
  // new settings already in place.
  Input::QueuePointerUp(Vector2(130, 140));

  stick->deadZone = 0.0f;
  stick->snapX = false;
  stick->dynamic = true;
  Press(Vector2(100, 100));
  Drag(Vector2(250, 100));  // the centre is dragged to (150, 100)
  EXPECT_TRUE(Reads(Vector2(1, 0)));
  // Measured from the moved centre at x 150 this is 90 units, so 0.9. From the press point it
  // would be 140 units and still read 1.
  Drag(Vector2(240, 100));
  EXPECT_TRUE(Reads(Vector2(0.9f, 0)));
}

TEST_F(JoystickInputTest, SwitchedOffStickReadsZero) {
  Press(Vector2(100, 100));
  Drag(Vector2(100, 200));
  ASSERT_TRUE(Reads(Vector2(0, 1)));
  stick->gameObject()->SetActive(false);
  // Read without a step in between: switching the object off has to clear the drag at once, not at
  // the next frame.
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
  EXPECT_FALSE(stick->isDragging());
  world.Step();
  stick->gameObject()->SetActive(true);
  world.Step();
  EXPECT_FALSE(stick->isDragging()) << "a press held through the switch does not restart";
}

}  // namespace
}  // namespace engine
