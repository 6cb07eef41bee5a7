#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerRays.h"

namespace engine {
namespace {

// Records the pointer calls it gets, and what Input said at that moment.
class PressLog : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnMouseDown() override {
    Note("down");
    sawPress = Input::GetMouseButtonDown(0);
    pressedAt = Input::mousePosition();
  }
  void OnMouseDrag() override { Note("drag"); }
  void OnMouseUp() override { Note("up"); }
  void Note(const char* what) { journal->push_back(name() + " " + what); }
  bool sawPress = false;
  Vector2 pressedAt;
};

// A top-down orthographic view: screen pixel (x, y) looks straight down on world (x, 0, y).
// "Car" is a unit box at (10, 0, 10) whose PressLog is disabled, as a car's behaviour is
// while its route is drawn; "Ground" lies under everything.
class ColliderPointerTest : public ::testing::Test {
 protected:
  ColliderPointerTest() {
    PointerRays::SetProvider([](Vector2 screen, Ray& out) {
      out = Ray(Vector3(screen.x, 50, screen.y), Vector3::down());
      return true;
    });
    car = Make("Car", Vector3(10, 0, 10), Vector3::one());
    car->SetEnabled(false);
    ground = Make("Ground", Vector3(0, -1, 0), Vector3(100, 1, 100));
    world.Step();
  }
  ~ColliderPointerTest() override { PointerRays::SetProvider({}); }

  PressLog* Make(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* object = world.CreateObject(name);
    object->transform()->SetPosition(position);
    object->AddComponent<BoxCollider>()->size = size;
    auto* log = object->AddComponent<PressLog>();
    log->journal = &journal;
    return log;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(journal);
    return taken;
  }

  World world;
  std::vector<std::string> journal;
  PressLog* car;
  PressLog* ground;
};

TEST_F(ColliderPointerTest, PressDragReleaseReachADisabledBehaviour) {
  Input::QueuePointerDown(Vector2(10, 10));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car down"}));
  EXPECT_TRUE(car->sawPress) << "the press is applied before the call";
  EXPECT_EQ(car->pressedAt, Vector2(10, 10));
  Input::QueuePointerMove(Vector2(40, 40));  // dragging off the car keeps it the target
  world.StepFrames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car drag", "Car drag"}));
  Input::QueuePointerUp(Vector2(40, 40));
  world.StepFrames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car up"}));
}

TEST_F(ColliderPointerTest, PressOnNothingSendsNothingAndAQuickTapSendsDownAndUp) {
  Input::QueuePointerDown(Vector2(500, 500));  // off the ground
  world.Step();
  Input::QueuePointerUp(Vector2(10, 10));
  world.Step();
  EXPECT_TRUE(Take().empty());
  Input::QueuePointerDown(Vector2(10, 10));
  Input::QueuePointerUp(Vector2(10, 10));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car down", "Car up"}));
}

TEST_F(ColliderPointerTest, NearestSolidTakesThePressThroughTriggers) {
  PressLog* zone = Make("Zone", Vector3(10, 3, 10), Vector3(4, 1, 4));
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  world.Step();
  Input::QueuePointerDown(Vector2(10, 10));
  world.Step();
  Input::QueuePointerDown(Vector2(20, 20));  // ignored: still held
  Input::QueuePointerUp(Vector2(20, 20));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car down", "Car up"}));
  Input::QueuePointerDown(Vector2(20, 20));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground down"}));
}

TEST_F(ColliderPointerTest, DestroyedTargetGetsNoMoreCalls) {
  Input::QueuePointerDown(Vector2(10, 10));
  world.Step();
  world.Destroy(car->gameObject());
  world.Step();
  Input::QueuePointerUp(Vector2(10, 10));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Car down", "Car drag"}));
  EXPECT_EQ(world.Service<ColliderPointer>().pressedObject(), nullptr);
}

TEST_F(ColliderPointerTest, WithoutARayProviderNothingIsPressed) {
  PointerRays::SetProvider({});
  Input::QueuePointerDown(Vector2(10, 10));
  world.Step();
  Input::QueuePointerUp(Vector2(10, 10));
  world.Step();
  EXPECT_TRUE(Take().empty());
}

// One box of a press case, centred over the screen point (0, 0) at height `y`.
struct Box {
  const char* name;
  float y;
  float height;
  bool trigger;
  bool takesPresses;  // carries a component with pointer calls
};

struct PressCase {
  const char* name;
  std::vector<Box> boxes;
  const char* pressed;  // the object that takes the press, "" for none
  const char* called;   // the pointer journal of the press
};

// The boxes of a case, one object each, under a pointer looking straight down.
class PressTargetTest : public ::testing::TestWithParam<PressCase> {
 protected:
  PressTargetTest() {
    PointerRays::SetProvider([](Vector2 screen, Ray& out) {
      out = Ray(Vector3(screen.x, 50, screen.y), Vector3::down());
      return true;
    });
  }
  ~PressTargetTest() override { PointerRays::SetProvider({}); }

  World world;
  std::vector<std::string> journal;
};

TEST_P(PressTargetTest, APressGoesToTheDeepestObjectThatTakesPressesUpToTheFirstSolid) {
  for (const Box& box : GetParam().boxes) {
    GameObject* object = world.CreateObject(box.name);
    object->transform()->SetPosition(Vector3(0, box.y, 0));
    auto* collider = object->AddComponent<BoxCollider>();
    collider->size = Vector3(4, box.height, 4);
    collider->isTrigger = box.trigger;
    if (box.takesPresses) object->AddComponent<PressLog>()->journal = &journal;
  }
  world.Step();
  Input::QueuePointerDown(Vector2(0, 0));
  world.Step();
  GameObject* pressed = world.Service<ColliderPointer>().pressedObject();
  EXPECT_EQ(pressed ? pressed->name() : std::string(), GetParam().pressed);
  const std::string called = GetParam().called;
  EXPECT_EQ(journal,
            called.empty() ? std::vector<std::string>{} : std::vector<std::string>{called});
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PressTargetTest,
    ::testing::Values(
        // A car driving its route stands on its trigger body only.
        PressCase{"DrivingCar",
                  {{"Car", 0.4f, 0.8f, true, true}, {"Ground", -0.5f, 1, false, false}},
                  "Car",
                  "Car down"},
        // The start line's volume holds the waiting car.
        PressCase{"CarInsideTheStartLine",
                  {{"StartPos", 0.5f, 3, true, false},
                   {"Car", 0.4f, 0.8f, false, true},
                   {"Ground", -0.5f, 1, false, false}},
                  "Car",
                  "Car down"},
        // A port's volume reaches high over the ferry it docks.
        PressCase{"FerryUnderAPortVolume",
                  {{"Port", 2, 8, true, false},
                   {"Ferry", 0, 1, false, true},
                   {"Water", -1, 1, false, false}},
                  "Ferry",
                  "Ferry down"},
        // The ferry's deck volume holds a parked car and a car driving over the deck.
        PressCase{"ParkedCarInsideTheDeckVolume",
                  {{"Deck", 1.5f, 2, true, true},
                   {"Car", 0.9f, 0.8f, false, true},
                   {"Cell", 0.45f, 0.1f, false, false}},
                  "Car",
                  "Car down"},
        PressCase{"DrivingCarInsideTheDeckVolume",
                  {{"Deck", 1.5f, 2, true, true},
                   {"Car", 0.9f, 0.8f, true, true},
                   {"Cell", 0.45f, 0.1f, false, false}},
                  "Car",
                  "Car down"},
        // Over an empty deck the press reaches the ferry, not the cell that takes none.
        PressCase{"EmptyDeck",
                  {{"Deck", 1.5f, 2, true, true}, {"Cell", 0.45f, 0.1f, false, false}},
                  "Deck",
                  "Deck down"},
        // A solid object in front hides what lies behind it, even if it takes no presses.
        PressCase{"RoofOverADrivingCar",
                  {{"Roof", 3, 0.2f, false, false}, {"Car", 0.4f, 0.8f, true, true}},
                  "Roof",
                  ""},
        // Volumes that take no presses are never pressed, even with nothing behind.
        PressCase{"LoneVolume", {{"StartPos", 0.5f, 3, true, false}}, "", ""}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
