/*
 * Checks which objects hear trigger enter and exit calls, in what order, and when a pair ends
 * without a call. TriggerLog writes the calls it gets into the journal that g_journal points at,
 * and a test compares that journal with the expected list. Most tests are tables: a case drives a
 * scene through a function, one fixed step per frame, and a runner gives it a fresh scene and
 * journal. Changes to transforms, flags and parents are judged at the next step, so a case changes
 * something and then steps. Separate scenes cover child colliders under a shared body and a ferry
 * with two colliders.
 */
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

// Points at the journal of the running test and is null between tests, when calls are dropped. The
// journal is a local of the test, so the pointer must be cleared before it goes out of scope.
std::vector<std::string>* g_journal = nullptr;

// Writes "receiver enter other" / "receiver exit other" for every trigger call it gets.
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  void Note(const char* what, Collider* other) {
    // An entry reads "Deck enter Car": the object the log sits on comes first, the object of the
    // other collider last.
    if (g_journal) g_journal->push_back(name() + " " + what + " " + other->name());
  }
};

// A trigger volume "Deck" (a 4 x 1 x 4 box at the origin) and a unit box "Car" outside it,
// both with a TriggerLog. Each frame is exactly one fixed step.
class TriggerScene {
 public:
  // The trigger flag is set before any step, so no step ever sees the deck as a solid. The
  // constructor runs no step itself; a case decides whether the first one finds the car outside or
  // already inside.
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
  // Sets the transform only; the overlap is judged at the next Step.
  void Drive(const Vector3& to) { car->transform()->SetPosition(to); }

  // The deck reaches from x -2 to 2. At x 1 the unit car spans 0.5 to 1.5, wholly inside, and at x
  // 10 it is far away.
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

// The trigger's side hears first and the other side second. Where both are triggers, the deck
// still comes first. The journal is compared in order, so a change in call order fails these
// cases.
const std::vector<std::string> kEnter = {"Deck enter Car", "Car enter Deck"};
const std::vector<std::string> kExit = {"Deck exit Car", "Car exit Deck"};

std::vector<std::string> Twice(const std::vector<std::string>& calls) {
  std::vector<std::string> both = calls;
  both.insert(both.end(), calls.begin(), calls.end());
  return both;
}

// Each case starts with the car outside and no step taken. The expected list covers the whole life
// of the scene, so a call too many fails as surely as a missing one.
const TriggerCase kTriggerCases[] = {
    {"entering calls both sides once",
     [](TriggerScene& s) {
       s.Step();
       s.Drive(TriggerScene::kInside);
       // Three frames inside give a single enter, as a lasting overlap is not reported again.
       s.Step(3);
     },
     kEnter},
    {"touching the edge counts as inside",
     [](TriggerScene& s) {
       // The car's near side is at 2.5 - 0.5 = 2, exactly on the deck's edge, which counts as an
       // overlap.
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
       // The deck now spans x 7 to 11 and takes in the car at 10, which has not moved itself.
       s.deck->transform()->SetPosition({9, 0, 0});
       s.Step();
     },
     kEnter},
    {"a car creeping to the edge and back in small steps enters and leaves at the edge",
     [](TriggerScene& s) {
       // The car's near side goes through 2.2, 2.1, 2.0, 2.1 and 2.05. Only 2.0 touches the deck,
       // so the enter comes at the third step and the exit at the fourth; at 2.05 it is still
       // apart.
       for (float x : {2.7f, 2.6f, 2.5f, 2.6f, 2.55f}) {
         s.Drive({x, 0, 0});
         s.Step();
       }
     },
     {"Deck enter Car", "Car enter Deck", "Deck exit Car", "Car exit Deck"}},
    {"a trigger creeping in small steps reaches a standing car at its edge",
     [](TriggerScene& s) {
       s.Drive({3, 0, 0});
       s.Step();
       // The car's near side stands at x 2.5. The deck's edge comes to 2.3 and then 2.4, and only
       // at deck position 0.5 does it reach 2.5.
       for (float x : {0.3f, 0.4f}) {
         s.deck->transform()->SetPosition({x, 0, 0});
         s.Step();
       }
       // Looks into the journal in the middle of the case, which works because ExpectCalls sets
       // g_journal before it plays one.
       EXPECT_EQ(*g_journal, std::vector<std::string>{}) << "a gap of 0.1 is still apart";
       s.deck->transform()->SetPosition({0.5f, 0, 0});
       s.Step();
     },
     kEnter},
    {"disabling the car's collider inside sends no exit",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       // Disabling drops the pair without a call, and the later drive outside finds no pair left
       // that could end with an exit.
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
       // Since the pair was dropped, the step after enabling sees the car as a newcomer and
       // reports it again, with no exit between the two enters.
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
       // No step runs between the two calls, so the collider is enabled whenever overlaps are
       // judged. The second enter shows that disabling itself drops the pair, not a step that
       // finds the collider missing.
       s.car->SetEnabled(false);
       s.car->SetEnabled(true);
       s.Step();
     },
     Twice(kEnter)},
    {"deactivating the car inside sends no exit; activating reports enter",
     [](TriggerScene& s) {
       s.Drive(TriggerScene::kInside);
       s.Step();
       // Deactivating the object works on its collider as disabling does: the pair goes silently
       // and comes back as new.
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
       // Only the collider goes; the car's object and its log live on and could still hear a call,
       // so the silence is not merely due to a missing listener.
       s.world.DestroyImmediate(s.car);
       s.Step(2);
     },
     kEnter},
    {"an object created inside reports enter at the next step",
     [](TriggerScene& s) {
       s.Step();
       // The newcomer is made inside the deck and never crosses its edge. Its log is added before
       // the step, so it is there to hear the call.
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
       // Unlike disabling, this leaves both colliders in the world. The pair merely stops being a
       // trigger pair, and that is reported as an exit to both sides.
       s.deck->isTrigger = false;
       s.Step();
     },
     {"Deck enter Car", "Car enter Deck", "Deck exit Car", "Car exit Deck"}},
    {"two triggers meet once",
     [](TriggerScene& s) {
       // Each is a trigger for the other, yet the pair is one and gives one call per side rather
       // than two.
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
       // The sphere overlaps the deck's box from the start, but both sit on one object. The car
       // stays outside, so any call would have to come from this pair.
       s.deck->gameObject()->AddComponent<SphereCollider>();
       s.Step(2);
     },
     {}},
    {"colliders of one rigid body do not trigger each other",
     [](TriggerScene& s) {
       // Kinematic, so that gravity does not pull the deck down. The car, parented below it, then
       // belongs to the same body, and its place inside the deck must stay unreported.
       s.deck->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
       s.car->transform()->SetParent(s.deck->transform(), false);
       s.car->transform()->SetLocalPosition(TriggerScene::kInside);
       s.Step(2);
     },
     {}},
    {"a walking character (a capsule) enters and leaves",
     [](TriggerScene& s) {
       // Takes the car out of play so that the walker is the one visitor.
       s.car->SetEnabled(false);
       GameObject* walker = s.world.CreateObject("Walker");
       walker->transform()->SetPosition({5, 0, 0});
       walker->AddComponent<TriggerLog>();
       auto* legs = walker->AddComponent<CharacterController>();
       s.Step();
       // From x 5 the walker comes to 1.8, and its radius brings the near side to 1.3, past the
       // deck's edge at 2. Move only shifts it; the step after it reports the overlap.
       legs->Move({-3.2f, 0, 0});  // its near side reaches x 1.3, inside the deck
       s.Step();
       legs->Move({3.2f, 0, 0});
       s.Step();
     },
     {"Deck enter Walker", "Walker enter Deck", "Deck exit Walker", "Walker exit Deck"}},
    {"a callback that disables the other side ends the pair silently",
     [](TriggerScene& s) {
       // Closer is added after the deck's log, so the deck's enter is written before the car is
       // disabled. The car still hears its own enter, since a call already under way goes to both
       // sides. After that the pair is gone and driving out brings no exit.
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

// Plays each case in a scene of its own and compares the calls heard with the expected ones.
template <size_t N>
void ExpectCalls(const TriggerCase (&cases)[N]) {
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    g_journal = &journal;
    {
      // The scene is destroyed at the end of this block while g_journal is still set, so a call
      // made during its destruction would land in the journal and fail the case.
      TriggerScene scene;
      c.play(scene);
    }
    g_journal = nullptr;
    EXPECT_EQ(journal, c.expected);
  }
}

TEST(TriggerTest, Table) {
  ExpectCalls(kTriggerCases);
}

// A hierarchy visiting a port: the root "Boat" carries no collider, its child "Hull" does;
// the rigid body, when there is one, sits on the root. Each case enters the port's volume,
// then leaves it; every object has a TriggerLog.
struct HierarchyCase {
  const char* name;
  bool bodyOnRoot;
  // With both flags false there is no trigger pair and nothing is heard, whatever bodyOnRoot says.
  bool hullIsTrigger;
  bool portIsTrigger;
  std::vector<std::string> expected;
};

// With a body on the root, the root hears each call right after its child. It is never named as
// the other side: the port is told of "Hull", the collider. The side that owns a trigger hears
// first, so the order turns round when the hull is the trigger and the port is solid.
const HierarchyCase kHierarchyCases[] = {
    {"solid child, body on root: the root hears too",
     true,
     false,
     true,
     {"Port enter Hull", "Hull enter Port", "Boat enter Port", "Port exit Hull", "Hull exit Port",
      "Boat exit Port"}},
    {"solid child, no body: only the child's object hears",
     false,
     false,
     true,
     {"Port enter Hull", "Hull enter Port", "Port exit Hull", "Hull exit Port"}},
    {"trigger child, body on root",
     true,
     true,
     true,
     {"Port enter Hull", "Hull enter Port", "Boat enter Port", "Port exit Hull", "Hull exit Port",
      "Boat exit Port"}},
    {"trigger child, no body",
     false,
     true,
     true,
     {"Port enter Hull", "Hull enter Port", "Port exit Hull", "Hull exit Port"}},
    {"trigger child meeting a solid port, body on root",
     true,
     true,
     false,
     {"Hull enter Port", "Boat enter Port", "Port enter Hull", "Hull exit Port", "Boat exit Port",
      "Port exit Hull"}},
    {"trigger child meeting a solid port, no body",
     false,
     true,
     false,
     {"Hull enter Port", "Port enter Hull", "Hull exit Port", "Port exit Hull"}},
    {"solid child meeting a solid port: nothing", true, false, false, {}},
};

TEST(TriggerTest, HierarchyTable) {
  for (const HierarchyCase& c : kHierarchyCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    g_journal = &journal;
    {
      World world;
      BoxCollider* port = MakeBox(world, "Port", {0, 0, 0}, {4, 1, 4});
      port->isTrigger = c.portIsTrigger;
      port->gameObject()->AddComponent<TriggerLog>();
      GameObject* boat = world.CreateObject("Boat");
      boat->transform()->SetPosition({10, 0, 0});
      boat->AddComponent<TriggerLog>();
      // Kinematic, because the test places the boat by its transform and gravity must not move it
      // between steps.
      if (c.bodyOnRoot) boat->AddComponent<Rigidbody>()->isKinematic = true;
      BoxCollider* hull = MakeBox(world, "Hull", {0, 0, 0});
      hull->isTrigger = c.hullIsTrigger;
      hull->gameObject()->AddComponent<TriggerLog>();
      // Passing false keeps the hull's local position of zero, which carries it to the boat's
      // place at x 10. Keeping its world place would leave it in the port from the start.
      hull->transform()->SetParent(boat->transform(), false);
      world.Step(kStep);
      boat->transform()->SetPosition({1, 0, 0});
      world.Step(kStep);
      // A second step inside, to show that neither the hull nor the root hears the enter twice.
      world.Step(kStep);
      boat->transform()->SetPosition({10, 0, 0});
      world.Step(kStep);
    }
    g_journal = nullptr;
    EXPECT_EQ(journal, c.expected);
  }
}

// A ferry root with a kinematic body and two colliders on children: a solid "Hull" and a
// trigger "Deck", a little apart along x. The port hears the ferry once however many of
// its colliders are inside, and the root hears the port once.
class FerryAtPort {
 public:
  // The ferry starts at x 20, far out of the port, and the step at the end settles all colliders
  // there. Each case therefore starts with an empty journal and no contact.
  FerryAtPort() {
    port = MakeBox(world, "Port", {0, 0, 0}, {4, 1, 4});
    port->isTrigger = true;
    port->gameObject()->AddComponent<TriggerLog>();
    ferry = world.CreateObject("Ferry");
    ferry->transform()->SetPosition({20, 0, 0});
    ferry->AddComponent<TriggerLog>();
    ferry->AddComponent<Rigidbody>()->isKinematic = true;
    // The hull sits at -1 and the deck at 1 from the ferry's centre, each one unit wide. As the
    // port reaches from x -2 to 2, both are inside at ferry x 0, and just one of them at 3.4 or
    // -3.4.
    hull = Child("Hull", {-1, 0, 0}, false);
    deck = Child("Deck", {1, 0, 0}, true);
    world.Step(kStep);
  }
  BoxCollider* Child(const char* name, Vector3 at, bool trigger) {
    BoxCollider* box = MakeBox(world, name, {0, 0, 0});
    box->isTrigger = trigger;
    box->gameObject()->AddComponent<TriggerLog>();
    // The parent is set before the local position; the other way round, the offset would be taken
    // without the ferry as its frame.
    box->transform()->SetParent(ferry->transform(), false);
    box->transform()->SetLocalPosition(at);
    return box;
  }
  // Places the ferry's centre at x and runs one fixed step.
  void SailTo(float x) {
    // Sailing to the place where the ferry already is simply runs a step, which cases use to let a
    // disabled or enabled collider take effect.
    ferry->transform()->SetPosition({x, 0, 0});
    world.Step(kStep);
  }

  World world;
  BoxCollider* port;
  GameObject* ferry;
  BoxCollider* hull;
  BoxCollider* deck;
};

using Journal = std::vector<std::string>;

struct FerryCase {
  const char* name;
  std::function<void(FerryAtPort&)> play;
  Journal expected;
};

// Two things are counted apart here. Each child object hears for its own collider, while the port
// and the ferry's root hear once for the whole body: at its first collider in and its last one
// out.
const FerryCase kFerryCases[] = {
    {"both colliders inside: one enter for the port and the root",
     [](FerryAtPort& f) { f.SailTo(0); },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port"}},
    {"one collider after the other: the second adds only its own object's call",
     [](FerryAtPort& f) {
       f.SailTo(3.4f);  // the hull (x 2.4, reaching 1.9) is inside, the deck (x 4.4) is not
       f.SailTo(0);
     },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port"}},
    {"the last collider out ends the contact",
     [](FerryAtPort& f) {
       f.SailTo(0);
       f.SailTo(-3.4f);  // the deck (x -2.4) is still inside, the hull (x -4.4) is not
       // The hull left a step earlier with a call to itself alone. The deck is the last one out,
       // so the port's exit names "Deck", although its enter named "Hull".
       f.SailTo(-20);
     },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port", "Hull exit Port",
      "Port exit Deck", "Deck exit Port", "Ferry exit Port"}},
    {"handing over from one collider to the other in one step keeps the contact",
     [](FerryAtPort& f) {
       f.SailTo(3.4f);   // only the hull inside
       // The ferry jumps 6.8 in one step, so the hull leaves and the deck enters together. The
       // body was inside before and after, so the port and the root hear nothing; the two children
       // hear their calls, the exit first.
       f.SailTo(-3.4f);  // only the deck inside
     },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Hull exit Port",
      "Deck enter Port"}},
    {"disabling one collider inside keeps the contact; disabling both ends it silently",
     [](FerryAtPort& f) {
       f.SailTo(0);
       // The hull still holds the contact, so nothing is heard. Disabling the hull as well ends it
       // with no exit, and when the hull returns the port and the root hear an enter as for a new
       // visitor. The deck stays disabled and adds no second call.
       f.deck->SetEnabled(false);
       f.SailTo(0);
       f.hull->SetEnabled(false);
       f.SailTo(0);
       f.hull->SetEnabled(true);
       f.SailTo(0);
     },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port",
      "Port enter Hull", "Hull enter Port", "Ferry enter Port"}},
    {"the port's volume switched off and on reports the ferry anew",
     [](FerryAtPort& f) {
       f.SailTo(0);
       // Disabling the port drops its pairs with both colliders at once, so after enabling all
       // four enters come again in their first order.
       f.port->SetEnabled(false);
       f.SailTo(0);
       f.port->SetEnabled(true);
       f.SailTo(0);
     },
     {"Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port",
      "Port enter Hull", "Hull enter Port", "Ferry enter Port", "Deck enter Port"}},
};

TEST(TriggerTest, FerryTable) {
  for (const FerryCase& c : kFerryCases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    g_journal = &journal;
    {
      FerryAtPort ferry;
      c.play(ferry);
    }
    g_journal = nullptr;
    EXPECT_EQ(journal, c.expected);
  }
}

// Colliders of one rigid body never meet, and which body a collider belongs to follows the
// hierarchy as it changes: a new parent, a body added over both, a body destroyed.
std::vector<std::string> Then(std::vector<std::string> calls,
                              const std::vector<std::string>& more) {
  // The first list is taken by value, so the shared constants passed in stay unchanged and calls
  // can be nested.
  calls.insert(calls.end(), more.begin(), more.end());
  return calls;
}

const TriggerCase kSharedBodyCases[] = {
    {"a car taken onto the deck's body stops meeting it until it leaves that body",
     [](TriggerScene& s) {
       GameObject* boat = s.world.CreateObject("Boat");
       boat->AddComponent<Rigidbody>()->isKinematic = true;
       s.deck->transform()->SetParent(boat->transform());
       s.Drive(TriggerScene::kInside);
       s.Step();
       // The car does not move from here on; the exit comes from both colliders now having the
       // boat's body. Taking the parent away gives the car no body again, and the overlap that was
       // there all along is reported as new.
       s.car->transform()->SetParent(boat->transform());
       s.Step();
       s.car->transform()->SetParent(nullptr);
       s.Step();
     },
     Then(Then(kEnter, kExit), kEnter)},
    {"a body added over both ends the meeting; destroying it brings it back",
     [](TriggerScene& s) {
       GameObject* pair = s.world.CreateObject("Pair");
       s.deck->transform()->SetParent(pair->transform());
       s.car->transform()->SetParent(pair->transform());
       s.Drive(TriggerScene::kInside);
       s.Step();
       // Neither collider nor its parent changes here. The body appears above both, so the
       // attached body has to be looked up afresh, not remembered from when the collider joined.
       // Both sides then hear an exit, unlike when a collider is disabled.
       auto* body = pair->AddComponent<Rigidbody>();
       body->isKinematic = true;
       s.Step();
       // Destroys the body alone and keeps the object, so the two colliders stay in place and
       // simply stop sharing a body.
       s.world.DestroyImmediate(body);
       s.Step();
     },
     Then(Then(kEnter, kExit), kEnter)},
};

TEST(TriggerTest, SharedBodyTable) {
  ExpectCalls(kSharedBodyCases);
}

// Every component of both objects hears the call, disabled components included.
TEST(TriggerTest, CallsReachEveryComponentOnBothObjects) {
  std::vector<std::string> journal;
  g_journal = &journal;
  {
    TriggerScene scene;
    // The second log on the car is disabled, yet "Car enter Deck" is expected twice. All the
    // deck's components hear before the first of the car's.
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
    // The ball's box starts at 2.4 - 0.5 = 1.9 on x and z, inside the deck's edge at 2. The deck's
    // corner, however, is 0.4 away on both axes, about 0.57 in all, more than the radius of 0.5.
    MakeSphere(scene.world, "Ball", {2.4f, 0, 2.4f}, 0.5f)->isTrigger = true;
    // The car now spans 2.4 to 3.4 on x and z, so it reaches the ball's centre but stays clear of
    // the deck. The ball carries no log, which is why only the car's side of that pair is in the
    // journal.
    scene.Drive({2.9f, 0, 2.9f});
    scene.Step();
  }
  g_journal = nullptr;
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Deck enter Pebble", "Pebble enter Deck", "Car enter Ball"}));
}

}  // namespace
}  // namespace engine
