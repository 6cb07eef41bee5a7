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

}  // namespace
}  // namespace engine
