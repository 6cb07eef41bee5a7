#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::vector<std::string>* g_journal = nullptr;

// Writes "receiver enter other" / "receiver exit other" for every trigger call it gets.
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  void Note(const char* what, Collider* other) {
    if (g_journal) g_journal->push_back(name() + " " + what + " " + other->name());
  }
};

// A trigger volume "Deck" (a 4 x 1 x 4 box at the origin) and a unit box "Car" outside it,
// both with a TriggerLog. Each frame is exactly one fixed step.
class TriggerScene {
 public:
  TriggerScene() {
    deck = MakeBox(world, "Deck", {0, 0, 0}, {4, 1, 4});
    deck->isTrigger = true;
    deck->gameObject()->AddComponent<TriggerLog>();
    car = MakeBox(world, "Car", kOutside);
    car->gameObject()->AddComponent<TriggerLog>();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  void Drive(const Vector3& to) { car->transform()->SetPosition(to); }

  static constexpr Vector3 kOutside{10, 0, 0};
  static constexpr Vector3 kInside{1, 0, 0};
  World world;
  BoxCollider* deck;
  BoxCollider* car;
};

struct TriggerCase {
  const char* name;
  std::function<void(TriggerScene&)> play;
  std::vector<std::string> expected;
};

const std::vector<std::string> kEnter = {"Deck enter Car", "Car enter Deck"};
const std::vector<std::string> kExit = {"Deck exit Car", "Car exit Deck"};

std::vector<std::string> Twice(const std::vector<std::string>& calls) {
  std::vector<std::string> both = calls;
  both.insert(both.end(), calls.begin(), calls.end());
  return both;
}

const TriggerCase kTriggerCases[] = {
    {"entering calls both sides once",
     [](TriggerScene& s) {
       s.Step();
       s.Drive(TriggerScene::kInside);
       s.Step(3);
     },
     kEnter},
    {"touching the edge counts as inside",
     [](TriggerScene& s) {
       s.Drive({2.5f, 0, 0});
       s.Step();
     },
     kEnter},
    {"leaving calls exit on both sides",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.Drive(TriggerScene::kOutside);
       s.Step(2);
     },
     {"Deck enter Car", "Car enter Deck", "Deck exit Car", "Car exit Deck"}},
    {"a moving trigger reaching a standing car",
     [](TriggerScene& s) {
       s.Step();
       s.deck->transform()->SetPosition({9, 0, 0});
       s.Step();
     },
     kEnter},
    {"disabling the car's collider inside sends no exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.car->SetEnabled(false);
       s.Step();
       s.Drive(TriggerScene::kOutside);
       s.Step();
     },
     kEnter},
    {"disabling the trigger sends no exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.deck->SetEnabled(false);
       s.Step(2);
     },
     kEnter},
    {"re-enabling inside reports enter again",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.car->SetEnabled(false);
       s.Step();
       s.car->SetEnabled(true);
       s.Step();
     },
     Twice(kEnter)},
    {"re-enabling the trigger reports enter again",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.deck->SetEnabled(false);
       s.Step();
       s.deck->SetEnabled(true);
       s.Step();
     },
     Twice(kEnter)},
    {"disable and enable within one frame still reports enter",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.car->SetEnabled(false);
       s.car->SetEnabled(true);
       s.Step();
     },
     Twice(kEnter)},
    {"deactivating the car inside sends no exit; activating reports enter",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.car->gameObject()->SetActive(false);
       s.Step();
       s.car->gameObject()->SetActive(true);
       s.Step();
     },
     Twice(kEnter)},
    {"destroying the car inside sends no exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.world.Destroy(s.car->gameObject());
       s.Step(3);
     },
     kEnter},
    {"destroying only the car's collider sends no exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.world.DestroyImmediate(s.car);
       s.Step(2);
     },
     kEnter},
    {"an object created inside reports enter at the next step",
     [](TriggerScene& s) {
       s.Step();
       MakeBox(s.world, "Newcomer", TriggerScene::kInside)
           ->gameObject()
           ->AddComponent<TriggerLog>();
       s.Step();
     },
     {"Deck enter Newcomer", "Newcomer enter Deck"}},
    {"clearing the trigger flag ends the overlap with an exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.deck->isTrigger = false;
       s.Step();
     },
     {"Deck enter Car", "Car enter Deck", "Deck exit Car", "Car exit Deck"}},
    {"two triggers meet once",
     [](TriggerScene& s) {
       s.car->isTrigger = true;
       s.Drive(TriggerScene::kInside);
       s.Step(2);
     },
     kEnter},
    {"two solids never call",
     [](TriggerScene& s) {
       s.deck->isTrigger = false;
       s.Drive(TriggerScene::kInside);
       s.Step(2);
     },
     {}},
    {"colliders of one object do not trigger each other",
     [](TriggerScene& s) {
       s.deck->gameObject()->AddComponent<SphereCollider>();
       s.Step(2);
     },
     {}},
    {"colliders of one rigid body do not trigger each other",
     [](TriggerScene& s) {
       s.deck->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
       s.car->transform()->SetParent(s.deck->transform(), false);
       s.car->transform()->SetLocalPosition(TriggerScene::kInside);
       s.Step(2);
     },
     {}},
    {"a walking character (a capsule) enters and leaves",
     [](TriggerScene& s) {
       s.car->SetEnabled(false);
       GameObject* walker = s.world.CreateObject("Walker");
       walker->transform()->SetPosition({5, 0, 0});
       walker->AddComponent<TriggerLog>();
       auto* legs = walker->AddComponent<CharacterController>();
       s.Step();
       legs->Move({-3.2f, 0, 0});  // its near side reaches x 1.3, inside the deck
       s.Step();
       legs->Move({3.2f, 0, 0});
       s.Step();
     },
     {"Deck enter Walker", "Walker enter Deck", "Deck exit Walker", "Walker exit Deck"}},
    {"a callback that disables the other side ends the pair silently",
     [](TriggerScene& s) {
       struct Closer : Component {
         void OnTriggerEnter(Collider* other) override { other->SetEnabled(false); }
       };
       s.deck->gameObject()->AddComponent<Closer>();
       s.Drive(TriggerScene::kInside);
       s.Step();
       s.Drive(TriggerScene::kOutside);
       s.Step();
     },
     kEnter},
};

TEST(TriggerTest, Table) {
  for (const TriggerCase& c : kTriggerCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    g_journal = &journal;
    {
      TriggerScene scene;
      c.play(scene);
    }
    g_journal = nullptr;
    EXPECT_EQ(journal, c.expected);
  }
}

// Every component of both objects hears the call, disabled components included.
TEST(TriggerTest, CallsReachEveryComponentOnBothObjects) {
  std::vector<std::string> journal;
  g_journal = &journal;
  {
    TriggerScene scene;
    scene.car->gameObject()->AddComponent<TriggerLog>()->SetEnabled(false);
    scene.deck->gameObject()->AddComponent<TriggerLog>();
    scene.Drive(TriggerScene::kInside);
    scene.Step();
  }
  g_journal = nullptr;
  EXPECT_EQ(journal, (std::vector<std::string>{"Deck enter Car", "Deck enter Car", "Car enter Deck",
                                               "Car enter Deck"}));
}

// A small sphere wholly inside the volume counts as inside. A trigger ball near the deck's
// corner overlaps the deck's bounding box but not the deck itself; it does overlap the car.
TEST(TriggerTest, OverlapFollowsTheSolidsNotTheirBoxes) {
  std::vector<std::string> journal;
  g_journal = &journal;
  {
    TriggerScene scene;
    MakeSphere(scene.world, "Pebble", {0.5f, 0, 0.5f}, 0.1f)
        ->gameObject()
        ->AddComponent<TriggerLog>();
    MakeSphere(scene.world, "Ball", {2.4f, 0, 2.4f}, 0.5f)->isTrigger = true;
    scene.Drive({2.9f, 0, 2.9f});
    scene.Step();
  }
  g_journal = nullptr;
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Deck enter Pebble", "Pebble enter Deck", "Car enter Ball"}));
}

}  // namespace
}  // namespace engine
