/*
 * Runs vehicles, ferries and their effects in a simulated world and checks what they do and when:
 * unloading and payment, crashes, braking, emojis, body paint, wheels and the ferry's indicator.
 * ReactionFixture adds pools, a camera and a currency counter to the routing ground, and its bus
 * handlers stamp each delivery and credit with real time. Timed tests take a start time, act,
 * advance frames with StepTo and compare the stamps with expected seconds. Real time runs on while
 * the game is paused, so pauses show up as later stamps. Parameterised tests carry their expected
 * outcome in the case struct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RouteFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/PoolElement.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/ScriptablePooling.h"
#include "gameplay/ferries/Indicatorcontroller.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/CarColorController.h"
#include "gameplay/vehicles/CarMover.h"
#include "gameplay/vehicles/CrashController.h"
#include "gameplay/vehicles/EmojiController.h"
#include "gameplay/vehicles/WheelRotator.h"

namespace Gameplay::Testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Vandrel::Managers::CurrencyCounterTarget;
using Vandrel::Managers::CurrencyDropManager;
using Vandrel::Managers::PoolingManager;
using Vandrel::Managers::Pool::PoolElement;

// The game's own pools and reward label, a main camera and a HUD counter of currency 0, on
// the routing ground of RouteFixture; every delivery and every credit is noted with the real
// time since the fixture was made.
class ReactionFixture : public RouteFixture {
 protected:
  // The order matters here: the content root is set before the pooling asset is loaded by its
  // relative path, and the pool manager gets its data and parent object before Initialize runs.
  // The hub is given the manager too, which is how the components under test can reach it.
  ReactionFixture() {
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    GameObject* poolParent = world.CreateObject("Pools");
    pools = hub->gameObject()->AddComponent<PoolingManager>();
    pools->poolingData =
        engine::Assets::Load<Vandrel::Managers::Pool::ScriptablePooling>("data/Pooling.asset.json");
    pools->poolParent = poolParent;
    hub->poolingManager = pools;
    pools->Initialize();
    GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(0, 20, 0));
    eye->transform()->LookAt(Vector3::zero(), Vector3::forward());
    eye->AddComponent<engine::Camera>();
    MakeCounter();
    // Both handlers are keyed on this fixture, so the second number (1 here, 2 below) is what
    // tells them apart. A further handler needs a number of its own.
    bus().Register(
        EventTypes::CarDelivered,
        Vandrel::Managers::Events::EventHandler::Keyed(
            this, 1, [this](const engine::EventArgsPtr&) { delivered.push_back(Now()); }),
        false);
    bus().Register(EventTypes::CurrencyEarned,
                   Vandrel::Managers::Events::EventHandler::Keyed(
                       this, 2,
                       [this](const engine::EventArgsPtr& args) {
                         // The cast is unchecked and relies on CurrencyEarned carrying
                         // CurrencyArgs. Only a change of exactly 10 in currency 0 is stamped; any
                         // other credit is missing from the list and shows only in the wallet's
                         // total.
                         auto* earned =
                             static_cast<Vandrel::Managers::Events::CurrencyArgs*>(args.get());
                         if (earned->currencyId == 0 && earned->changeAmount == 10) {
                           credited.push_back(Now());
                         }
                       }),
                   false);
  }

  double Now() const { return engine::Time::unscaledTimeAsDouble(); }
  // Advances whole frames until the real clock reaches the given time, so it can end up to a frame
  // late. The 1e-9 keeps rounding in the summed frame times from adding an extra frame. The
  // callback runs after each frame and sees that frame's result; a time already reached runs
  // nothing.
  void StepTo(double seconds, const std::function<void()>& everyFrame = {}) {
    while (Now() < seconds - 1e-9) {
      Frame();
      if (everyFrame) everyFrame();
    }
  }

  // A car parked on the two cells under (x, z), with a happy emoji point above it.
  LineFollower* ParkedCar(float x, float z) {
    // The two cells must exist before CheckForward, which is what makes the car claim them;
    // LeavingTest asserts that it then holds exactly two. The frame in between lets the newly
    // added components start first.
    MakeCell(x, z);
    MakeCell(x, z + 1);
    LineFollower* car = MakeCar(Vector3(x, 0, z));
    car->gameObject()->AddComponent<CarMover>();
    GameObject* above = world.CreateObject("Emoji point");
    above->transform()->SetParent(car->transform(), false);
    above->transform()->SetLocalPosition(Vector3(0, 2, 0));
    car->gameObject()->AddComponent<EmojiController>()->emojiPos = above->transform();
    Frame();
    car->CheckForward(true);
    return car;
  }

  std::vector<double> delivered;  // real times of CarDelivered
  std::vector<double> credited;   // real times of the 10 of currency 0 reaching the wallet
  PoolingManager* pools = nullptr;

 private:
  // Stands in for the HUD: the drop manager asks counterLookup where a currency's counter is and
  // gets the counter, its icon and the point to fly to. An id other than 0 gets an empty target.
  // The lambda copies plain pointers, so these objects have to stay in the world as long as the
  // lookup is used.
  void MakeCounter() {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* counter = world.CreateObject("CurrencyUI");
    counter->transform()->SetParent(canvas->transform());
    engine::Image* icon = counter->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);  // as on the HUD's counter: it shows and takes no press
    GameObject* target = world.CreateObject("FlyTarget");
    target->transform()->SetParent(counter->transform(), false);
    auto* effects = hub->gameObject()->AddComponent<CurrencyDropManager>();
    effects->counterLookup = [counter, icon, target](int id) {
      if (id != 0) return CurrencyCounterTarget{};
      return CurrencyCounterTarget{counter->transform(), icon, target->transform()};
    };
    hub->currencyDropManager = effects;
  }
};

// Times are compared to a frame and a half: events land on the first frame at or past them.
constexpr double kSlack = 1.5 * RouteFixture::kFrame;

// A size mismatch ends only this helper, not the calling test, so the caller's remaining checks
// still run. The size check also keeps the loop from reading past the end of the shorter list.
void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected,
                 const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], kSlack) << what << " of car " << i;
  }
}

// Every time in a case counts from the moment the unloading starts, the pause included. Entry i of
// each list belongs to the i-th car to leave, so the lists must be in rising order of departure.
struct LeavingCase {
  const char* name;
  double pauseAt;                 // real time the game is paused at (0: never)
  double pauseFor;                // real seconds the pause lasts
  std::vector<double> delivered;  // real times, from the unloading's start
  std::vector<double> credited;
  std::vector<double> gone;
};

class LeavingTest : public ReactionFixture, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, FourCarsLeaveThreeTenthsApartAndArePaidAsTheyReachTheWayOut) {
  const LeavingCase& c = GetParam();
  GameObject* ferry = world.CreateObject("Ferry");
  ShipController* ship = ferry->AddComponent<ShipController>();
  std::vector<LineFollower*> cars;
  // Handles turn false once their object is destroyed, which is how the removal is noticed; the
  // plain pointers in cars cannot tell.
  std::vector<engine::Handle<GameObject>> alive;
  for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
    LineFollower* car = ParkedCar(x, 5);
    ASSERT_EQ(car->filledCells().size(), 2u);
    car->transform()->SetParent(ferry->transform());
    cars.push_back(car);
    alive.push_back(car->gameObject());
  }
  // Taken after the cars are parked, because ParkedCar itself runs frames. The expected times
  // would otherwise be shifted by the set-up.
  const double start = Now();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const Vector3 at = cars[i]->transform()->position();
    CarMover* mover = cars[i]->GetComponent<CarMover>();
    mover->ActiveShip = ship;
    // The waits are 0.3, 0.6, 0.9 and 1.2 s. The first point is straight ahead of each car at z =
    // 9, the second is the shared exit. The checks below run before any frame, so leaving the
    // ferry, freeing the cells and switching on the detector must happen in the call itself, not
    // after the wait.
    mover->MoveToShipExit(0.3f * (i + 1), Vector3(at.x, at.y, 9), Vector3(20, 0, 12));
    EXPECT_EQ(cars[i]->transform()->parent(), nullptr);
    EXPECT_TRUE(cars[i]->filledCells().empty());
    EXPECT_TRUE(cars[i]->shipdetector->enabled());
  }
  // Four cars on two cells each give 8. Without this count the loop below would also pass if no
  // cell were found.
  EXPECT_EQ(world.FindObjectsOfType<Grid>().size(), 8u);
  for (Grid* cell : world.FindObjectsOfType<Grid>()) EXPECT_FALSE(cell->isFilled());

  std::vector<double> gone(cars.size(), 0);
  // Zero in gone means the removal has not been seen yet, so only the first frame that finds the
  // handle dead is recorded. These times are already relative to start, while delivered and
  // credited are converted further down.
  const auto watch = [&] {
    for (std::size_t i = 0; i < alive.size(); ++i) {
      if (!alive[i] && gone[i] == 0) gone[i] = Now() - start;
    }
  };
  // The cars are read through plain pointers during the pause, so a case's pause has to end before
  // its first removal. In PausedMidway it ends at 1.45 s and the first car goes at 3.8 s.
  if (c.pauseAt > 0) {
    StepTo(start + c.pauseAt, watch);
    engine::Time::SetTimeScale(0);
    std::vector<Vector3> held;
    for (LineFollower* car : cars) held.push_back(car->transform()->position());
    const std::size_t deliveredSoFar = delivered.size();
    StepTo(start + c.pauseAt + c.pauseFor, watch);
    for (std::size_t i = 0; i < cars.size(); ++i) {
      EXPECT_EQ(cars[i]->transform()->position(), held[i]) << "no car moves while paused";
    }
    EXPECT_EQ(delivered.size(), deliveredSoFar);
    engine::Time::SetTimeScale(1);
  }
  StepTo(start + 6, watch);
  for (double& t : delivered) t -= start;
  for (double& t : credited) t -= start;
  ExpectTimes(delivered, c.delivered, "delivery");
  ExpectTimes(credited, c.credited, "credit");
  ExpectTimes(gone, c.gone, "removal");
  // Four payments of 10. The total also catches a credit of another size, which the handler's
  // filter would leave out of the list.
  EXPECT_EQ(wallet->currencies[0].currencyAmount, 40);
}

// A delivery comes 0.5 s after the car's wait, its credit 0.5 s later and its removal 2 s after
// the delivery: the first car gives 0.3 + 0.5 = 0.8, then 1.3 and 2.8. With the pause ending at
// 1.45 s, the first car arrives at 1.45 + 0.35 = 1.8 and the others at 1.45 + 0.5 = 1.95.
INSTANTIATE_TEST_SUITE_P(
    Unloadings, LeavingTest,
    ::testing::Values(
        LeavingCase{
            "Running", 0, 0, {0.8, 1.1, 1.4, 1.7}, {1.3, 1.6, 1.9, 2.2}, {2.8, 3.1, 3.4, 3.7}},
        // Paused from 0.45 s for one second: the first car has 0.35 s of its
        // way left, the others' waits run out during the pause and their moves
        // all start when it ends.
        LeavingCase{"PausedMidway",
                    0.45,
                    1.0,
                    {1.8, 1.95, 1.95, 1.95},
                    {2.3, 2.45, 2.45, 2.45},
                    {3.8, 3.95, 3.95, 3.95}}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

TEST_F(ReactionFixture, ACarWhoseFerryIsGoneStillReachesTheExitAndCounts) {
  GameObject* ferry = world.CreateObject("Ferry");
  LineFollower* car = ParkedCar(0, 5);
  car->transform()->SetParent(ferry->transform());
  CarMover* mover = car->GetComponent<CarMover>();
  mover->ActiveShip = ferry->AddComponent<ShipController>();
  mover->MoveToShipExit(0.3f, Vector3(0, 0, 9), Vector3(20, 0, 12));
  // The ferry may go only after MoveToShipExit, which has taken the car out of the ferry's
  // hierarchy; destroyed earlier, it would take its child with it. The car is then still in its
  // 0.3 s wait, so the whole drive happens without a ship. Its removal is due at 2.8 s, inside the
  // 3 s stepped below.
  world.Destroy(ferry);
  engine::Handle<GameObject> leaving(car->gameObject());
  StepTo(Now() + 3);
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_EQ(credited.size(), 1u);
  EXPECT_FALSE(leaving);
}

// Counts how often its object was switched on.
class EnableCounter : public engine::Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

struct CrashCase {
  const char* name;
  bool finished;
  CarState state;
  const char* otherTag;
  bool crashes;
  bool goingHome = false;     // already sent home, by an earlier crash
  bool touchesAPart = false;  // the other collider is on an untagged part of the tagged body
};

class CrashTest : public ReactionFixture, public ::testing::WithParamInterface<CrashCase> {
 protected:
  // The controller is given parameters and no states, so these tests read the parameter back with
  // GetBool instead of asking for a state name.
  CrashTest() {
    controller = std::make_unique<engine::AnimatorController>();
    controller->parameters = {{"Crash"}, {"Break"}};
  }
  std::unique_ptr<engine::AnimatorController> controller;
};

TEST_P(CrashTest, OnlyACarOnTheMoveCrashesIntoAnotherCar) {
  const CrashCase& c = GetParam();
  LineFollower* car = MakeCar(Vector3(0, 0, 0), ShipSide::DownSide, c.finished);
  // The car is moved away from the origin, its home, so that a return can be told from standing
  // still. currentPoint starts at 2 for the same reason: a crash has to bring it back to 0.
  car->transform()->SetPosition(Vector3(0, 0, 3));
  car->carState = c.state;
  car->currentPoint = 2;
  car->movingWithTween = c.goingHome;
  CrashController* crash = car->gameObject()->AddComponent<CrashController>();
  crash->carController = car;
  crash->anim = car->gameObject()->AddComponent<engine::Animator>();
  crash->anim->controller = controller.get();
  GameObject* effect = world.CreateObject("Crash effect");
  effect->SetActive(false);
  // The counter is added while the effect is inactive, so it starts at zero and the first crash
  // makes it 1. Reaching 2 later requires the effect to be switched off and on again, not merely
  // left active.
  EnableCounter* plays = effect->AddComponent<EnableCounter>();
  crash->crashFX = effect;
  GameObject* other = MakeBox("Other", c.otherTag, kCarLayer, Vector3(0, 0.4f, 5), Vector3::one());
  auto* touch = other->GetComponent<engine::BoxCollider>();
  // The tagged object keeps the rigidbody but loses its own collider, and the contact comes from
  // an untagged child. The crash code can then learn what was hit only from the body the collider
  // belongs to, not from the collider's own tag.
  if (c.touchesAPart) {
    other->AddComponent<engine::Rigidbody>()->isKinematic = true;
    touch->SetEnabled(false);
    GameObject* part = MakeBox("Part", "Untagged", kCarLayer, Vector3(0, 0.4f, 5), Vector3::one());
    part->transform()->SetParent(other->transform());
    touch = part->GetComponent<engine::BoxCollider>();
  }

  crash->OnTriggerEnter(touch);
  crash->OnTriggerEnter(touch);  // a second contact while the first crash waits
  const auto& pulses = engine::Haptics::Current()->pulses();
  EXPECT_EQ(static_cast<int>(pulses.size()), c.crashes ? 1 : 0);
  if (c.crashes) {
    EXPECT_EQ(pulses[0], engine::HapticImpact::Heavy);
  }
  EXPECT_EQ(crash->anim->GetBool("Crash"), c.crashes);
  EXPECT_EQ(effect->activeSelf(), c.crashes);
  EXPECT_EQ(car->currentPoint, c.crashes ? 0 : 2);
  EXPECT_EQ(car->movingWithTween, c.crashes || c.goingHome);
  // The car is looked at 1.42 s after the contact, when the crash and the way home are over. The
  // comparison works in both directions: a crashed car must be at the origin, and one that did not
  // crash must not be.
  StepTo(Now() + 0.52 + 0.7 + 0.2);
  const Vector3 at = car->transform()->position();
  EXPECT_EQ(Vector3::Distance(at, Vector3::zero()) < 1e-3f, c.crashes) << at.ToString();
  if (!c.crashes) return;
  // Back home and moving again, the next crash plays the effect from its start.
  car->carState = CarState::Moving;
  // The state is set to Moving by hand because a crash needs it. The contact counts again only if
  // the trip home has also cleared movingWithTween, since the OnItsWayHome case shows that flag
  // blocking a crash.
  crash->OnTriggerEnter(touch);
  EXPECT_EQ(plays->enables, 2);
  EXPECT_EQ(engine::Haptics::Current()->pulses().size(), 2u);
}

// The first case meets every condition for a crash, and each of the next five breaks a single one.
// The last two repeat the car and the border through an untagged part.
INSTANTIATE_TEST_SUITE_P(
    Contacts, CrashTest,
    ::testing::Values(
        CrashCase{"DrivingIntoACar", true, CarState::Moving, "Car", true},
        CrashCase{"NotYetAtTheStartLine", false, CarState::Moving, "Car", false},
        CrashCase{"Parked", true, CarState::CanMove, "Car", false},
        CrashCase{"Blocked", true, CarState::CantMove, "Car", false},
        CrashCase{"TouchingABorder", true, CarState::Moving, "Border", false},
        CrashCase{"OnItsWayHome", true, CarState::Moving, "Car", false, true},
        CrashCase{"IntoAPartOfACar", true, CarState::Moving, "Car", true, false, true},
        CrashCase{"IntoAPartOfABorder", true, CarState::Moving, "Border", false, false, true}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(ReactionFixture, AtTheRoutesEndTheCarBrakesAfterAHalfSecond) {
  auto controller = std::make_unique<engine::AnimatorController>();
  controller->parameters = {{"Crash"}, {"Break"}};
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  CrashController* crash = car->gameObject()->AddComponent<CrashController>();
  crash->anim = car->gameObject()->AddComponent<engine::Animator>();
  crash->anim->controller = controller.get();
  Route(car, {{0, 2}, {0, 3}, {0, 4}});
  while (!car->endPointReached) Frame();
  const double stopped = Now();
  while (!crash->anim->GetBool("Break") && Now() < stopped + 1) Frame();
  EXPECT_NEAR(Now() - stopped, 0.52, kSlack);
}

// The game's own car: two of them, one driving its route into the other, which stands in
// the way. The crash plays the car's authored animator and effect, and the car goes home.
TEST_F(ReactionFixture, TheGamesCarCrashesWithItsAnimationAndEffectAndBrakesAtItsRoutesEnd) {
  auto* type = engine::Assets::Load<engine::Prefab>("templates/cars/Car.template.json");
  ASSERT_NE(type, nullptr);
  GameObject* driving = type->Instantiate(Vector3(0, 0, 0), engine::Quaternion::identity());
  GameObject* standing = type->Instantiate(Vector3(0, 0, 6), engine::Quaternion::identity());
  ASSERT_TRUE(driving && standing);
  LineFollower* car = driving->GetComponent<LineFollower>();
  CrashController* crash = driving->GetComponent<CrashController>();
  ASSERT_TRUE(car && crash && crash->anim && crash->crashFX);
  Frame();
  // These fields put the car in the middle of a drive without routing it: finished and Moving
  // allow a crash, and firstpos is the place it returns to.
  car->finished = true;
  car->firstpos = Vector3::zero();
  car->carState = CarState::Moving;
  car->CloseMainCollision();  // driving: its trigger body is on
  EXPECT_EQ(crash->anim->currentStateName(), "Drive");
  EXPECT_FALSE(crash->crashFX->activeSelf());

  driving->transform()->SetPosition(Vector3(0, 0, 5));  // runs into the standing car
  // The contact comes from the physics step here, not from a direct call as in CrashTest, so it is
  // given up to three frames to arrive.
  for (int frame = 0; frame < 3 && !crash->crashFX->activeSelf(); ++frame) Frame();
  EXPECT_EQ(crash->anim->currentStateName(), "Crash");
  ASSERT_TRUE(crash->crashFX->activeInHierarchy());
  const double crashed = Now();
  float largest = 0;
  // The burst's scale is animated, so the peak over 0.3 s is kept; a single reading could fall
  // before or after the flare.
  StepTo(crashed + 0.3,
         [&] { largest = std::max(largest, crash->crashFX->transform()->localScale().x); });
  EXPECT_GT(largest, 0.9f) << "the burst flares";
  StepTo(crashed + 0.52 + 0.85 + 0.1);
  EXPECT_EQ(crash->anim->currentStateName(), "Drive");
  EXPECT_EQ(crash->crashFX->transform()->localScale(), Vector3::zero()) << "the burst is gone";
  EXPECT_LT(Vector3::Distance(driving->transform()->position(), Vector3::zero()), 1e-3f)
      << "home after the crash, and no second crash on the way "
      << driving->transform()->position().ToString();
  // A second crash on the way home would have added another pulse.
  EXPECT_EQ(engine::Haptics::Current()->pulses().size(), 1u);

  crash->Stop();
  const double stopped = Now();
  while (crash->anim->currentStateName() != "Break" && Now() < stopped + 1) Frame();
  EXPECT_NEAR(Now() - stopped, 0.52, kSlack);
  StepTo(Now() + 0.5);
  EXPECT_EQ(crash->anim->currentStateName(), "Drive");
}

// The car's animator: a brake asked for in the middle of a crash waits for the crash to play
// out, so the burst always shrinks away and the body comes back to rest.
TEST_F(ReactionFixture, ABrakeDuringACrashWaitsAndTheBurstStillFades) {
  auto* type = engine::Assets::Load<engine::Prefab>("templates/cars/Truck.template.json");
  ASSERT_NE(type, nullptr);
  GameObject* truck = type->Instantiate(Vector3(0, 0, 0), engine::Quaternion::identity());
  CrashController* crash = truck->GetComponent<CrashController>();
  ASSERT_TRUE(crash && crash->anim && crash->crashFX);
  Frame();
  // The effect and the trigger are set directly, without CrashController, so only the authored
  // animator decides the order of states.
  crash->crashFX->SetActive(true);
  crash->anim->SetTrigger("Crash");
  const double crashed = Now();
  StepTo(crashed + 0.2);
  crash->anim->SetTrigger("Break");
  std::vector<std::string> states;
  // Records a state only when it differs from the last one, giving the sequence without its
  // durations. Sampling starts after the brake was requested, so the leading Crash shows that the
  // request did not cut it short; an interrupted crash would go to Break without Drive in between.
  StepTo(crashed + 1.2, [&] {
    const std::string now(crash->anim->currentStateName());
    if (states.empty() || states.back() != now) states.push_back(now);
  });
  EXPECT_EQ(states, (std::vector<std::string>{"Crash", "Drive", "Break", "Drive"}));
  EXPECT_EQ(crash->crashFX->transform()->localScale(), Vector3::zero());
  engine::Transform* body = truck->transform()->Find("Model");
  ASSERT_NE(body, nullptr);
  EXPECT_LT(engine::Quaternion::Angle(body->localRotation(), engine::Quaternion::identity()),
            1e-3f);
}

struct EmojiCase {
  const char* name;
  bool happy;
  std::set<std::string> pools;
  float scale;
};

class EmojiTest : public ReactionFixture, public ::testing::WithParamInterface<EmojiCase> {};

TEST_P(EmojiTest, EmojisComeFromTheMoodsThreePoolsAtTheMoodsSize) {
  const EmojiCase& c = GetParam();
  // The fixed seed makes the picks repeatable. The 24 draws have to hit each of the mood's three
  // pools, because the set is compared exactly.
  engine::Random::InitState(7);
  GameObject* holder = world.CreateObject("Ferry");
  // The holder is moved and turned by 90 degrees so that the checks mean something: emojis must
  // take the point's world position but keep an upright world rotation, not inherit the holder's.
  holder->transform()->SetPositionAndRotation(Vector3(2, 0, 4),
                                              engine::Quaternion::Euler(0, 90, 0));
  GameObject* point = world.CreateObject("Emoji point");
  point->transform()->SetParent(holder->transform(), false);
  point->transform()->SetLocalPosition(Vector3(1, 3, 0));
  EmojiController* emoji = holder->AddComponent<EmojiController>();
  emoji->emojiPos = point->transform();
  for (int i = 0; i < 24; ++i) {
    if (c.happy) {
      emoji->PlayHappyEmoji();
    } else {
      emoji->PlayAngryEmoji();
    }
  }
  std::set<std::string> used;
  int shown = 0;
  for (PoolElement* element : world.FindObjectsOfType<PoolElement>()) {
    const std::string pool(kPoolIdNames[static_cast<int>(element->PoolId())]);
    // Keeps only elements whose pool name starts with one of the two moods, since the pools hold
    // other things as well. The spelling "Agnry" has to match the entries of kPoolIdNames; a
    // corrected spelling here would skip every angry emoji.
    if (pool.rfind("Happy", 0) != 0 && pool.rfind("Agnry", 0) != 0) continue;
    used.insert(pool);
    ++shown;
    engine::Transform* placed = element->transform();
    EXPECT_LT(Vector3::Distance(placed->position(), point->transform()->position()), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(placed->rotation(), engine::Quaternion::identity()), 1e-3f);
    EXPECT_EQ(placed->localScale(), Vector3(c.scale, c.scale, c.scale));
  }
  EXPECT_EQ(shown, 24);
  EXPECT_EQ(used, c.pools);
}

INSTANTIATE_TEST_SUITE_P(
    Moods, EmojiTest,
    ::testing::Values(EmojiCase{"Happy", true, {"Happy", "Happy1", "Happy2"}, 1},
                      EmojiCase{"Angry", false, {"Agnry", "Agnry1", "Agnry2"}, 6}),
    [](const ::testing::TestParamInfo<EmojiCase>& info) { return std::string(info.param.name); });

TEST_F(ReactionFixture, EachCarGetsOneOfTheBodyMaterialsInItsOwnSlot) {
  const auto glass = std::make_shared<engine::Material>();
  const auto red = std::make_shared<engine::Material>();
  const auto blue = std::make_shared<engine::Material>();
  // Builds a body with glass in both slots, lets one frame pass so that the component makes its
  // choice with the fields set here, and returns the resulting materials. Slot 0 must stay glass
  // when slot 1 is painted.
  const auto paint = [&](int slot, std::vector<std::shared_ptr<engine::Material>> mats) {
    GameObject* body = world.CreateObject("Body");
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterials({glass, glass});
    auto* colour = body->AddComponent<CarColorController>();
    colour->meshRenderer = renderer;
    colour->mats = std::move(mats);
    colour->changeIndex = slot;
    Frame();
    return renderer->sharedMaterials();
  };
  std::set<engine::Material*> picked;
  for (int i = 0; i < 16; ++i) {
    const auto list = paint(1, {red, blue});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], glass);
    picked.insert(list[1].get());
  }
  EXPECT_EQ(picked, (std::set<engine::Material*>{red.get(), blue.get()}));
  // No materials to choose from, or a slot the body lacks: the authored look stays.
  const std::vector<std::shared_ptr<engine::Material>> authored{glass, glass};
  // The three refusals are an empty choice, slot 2, which is one past the end of a two-slot body,
  // and a negative slot.
  EXPECT_EQ(paint(1, {}), authored);
  EXPECT_EQ(paint(2, {red}), authored);
  EXPECT_EQ(paint(-1, {red}), authored);
}

struct WheelCase {
  const char* name;
  int points;
  int current;
  CarState state;
  bool steers;
};

class WheelTest : public ReactionFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, WheelsLookAtTheNextPointOnlyWhileDriving) {
  const WheelCase& c = GetParam();
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  car->SetEnabled(false);  // only the wheels read the route here
  // The points lie at x = 5 with z = 0, 2, 4 and so on. For the Driving case, current is 1, so the
  // wheels must aim at point 2, (5, 0, 4). With current 3 of 4 points, index 4 does not exist and
  // the wheels go straight.
  for (int i = 0; i < c.points; ++i) car->wayPoints.push_back(Vector3(5, 0, 2.0f * i));
  car->currentPoint = c.current;
  car->carState = c.state;
  GameObject* axle = world.CreateObject("Axle");
  axle->transform()->SetParent(car->transform(), false);
  axle->transform()->SetLocalPosition(Vector3(0, 0.2f, 1));
  GameObject* wheel = world.CreateObject("Wheel");
  wheel->transform()->SetParent(axle->transform(), false);
  wheel->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
  axle->AddComponent<WheelRotator>()->lineFollower = car;
  // The car's 45 degrees and the wheel's own 30 must both be cancelled in the cases that do not
  // steer, because the wheel's world rotation is compared with identity.
  car->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
  Frame();
  if (c.steers) {
    const Vector3 next = car->wayPoints[c.current + 1];
    const Vector3 look = (next - axle->transform()->position()).normalized();
    EXPECT_LT(Vector3::Angle(axle->transform()->forward(), look), 0.1f);
  } else {
    EXPECT_LT(
        engine::Quaternion::Angle(wheel->transform()->rotation(), engine::Quaternion::identity()),
        0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WheelTest,
    ::testing::Values(WheelCase{"Driving", 4, 1, CarState::Moving, true},
                      WheelCase{"NoRoutePoints", 0, 0, CarState::Moving, false},
                      WheelCase{"AtTheLastPoint", 4, 3, CarState::Moving, false},
                      WheelCase{"StandingStill", 4, 1, CarState::CanMove, false}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST_F(ReactionFixture, AWheelWithoutAChildIsLeftAlone) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  GameObject* axle = world.CreateObject("Axle");
  axle->transform()->SetEulerAngles(Vector3(0, 20, 0));
  axle->AddComponent<WheelRotator>()->lineFollower = car;
  Frame();
  EXPECT_NEAR(axle->transform()->eulerAngles().y, 20, 1e-3f);
}

// What turns a waiting car's wheel off straight between two frames.
struct TurnCase {
  // The turn is a plain function pointer, so its lambda cannot capture anything and works only on
  // the three transforms it is handed.
  const char* name;
  void (*turn)(Transform* car, Transform* axle, Transform* wheel);
};

TEST_F(ReactionFixture, AWaitingCarsWheelIsStraightenedAgainWhateverTurnedIt) {
  const TurnCase cases[] = {
      {"the car", [](Transform* car, Transform*, Transform*) { car->Rotate(Vector3(0, 40, 0)); }},
      {"the steering part",
       [](Transform*, Transform* axle, Transform*) { axle->Rotate(Vector3(0, -25, 0)); }},
      {"the wheel itself",
       [](Transform*, Transform*, Transform* wheel) { wheel->Rotate(Vector3(10, 0, 0)); }},
      {"a new first wheel",
       [](Transform*, Transform* axle, Transform*) {
         // Made through the static Create because a lambda without captures cannot reach the
         // fixture's world. As first sibling it becomes child 0, the one checked below.
         Transform* spare = GameObject::Create("Spare")->transform();
         spare->SetParent(axle, false);
         spare->SetLocalEulerAngles(Vector3(0, 70, 0));
         spare->SetAsFirstSibling();
       }},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineFollower* car = MakeCar(Vector3(0, 0, 0));
    car->carState = CarState::Moving;  // as its last queue step left it
    Transform* axle = world.CreateObject("Axle")->transform();
    axle->SetParent(car->transform(), false);
    axle->SetLocalEulerAngles(Vector3(0, 30, 0));
    Transform* wheel = world.CreateObject("Wheel")->transform();
    wheel->SetParent(axle, false);
    axle->gameObject()->AddComponent<WheelRotator>()->lineFollower = car;
    // With no route points a Moving car's wheels go straight. The second frame lets the rotator
    // settle, so the turn that follows must be noticed even after a frame in which there was
    // nothing to correct.
    Frame();
    Frame();  // straight, and left so
    c.turn(car->transform(), axle, wheel);
    Frame();
    EXPECT_LT(
        engine::Quaternion::Angle(axle->GetChild(0)->rotation(), engine::Quaternion::identity()),
        0.1f);
    // Takes the axle and wheels along as children, so the next case does not share the world with
    // this one's car.
    world.DestroyImmediate(car->gameObject());
  }
}

TEST_F(ReactionFixture, TheIndicatorPointsAcrossTheWaterFromTheFerrysSide) {
  GameObject* rig = world.CreateObject("Cameras");
  rig->SetActive(false);
  CameraSystem* cameras = rig->AddComponent<CameraSystem>();
  GameObject* top = world.CreateObject("Top");
  top->transform()->SetPosition(Vector3(0, 0, 30));
  GameObject* bottom = world.CreateObject("Bottom");
  bottom->transform()->SetPosition(Vector3(0, 0, -30));
  cameras->TopPos = top->transform();
  cameras->BottomPos = bottom->transform();
  hub->cameraSystem = cameras;
  GameObject* ferry = world.CreateObject("Ferry");
  ferry->transform()->SetPosition(Vector3(6, 0, 0));
  ShipController* ship = ferry->AddComponent<ShipController>();
  GameObject* arrow = world.CreateObject("Indicator");
  // The indicator is added and wired up while its object is inactive, so it is first enabled with
  // the ship and side already set. Each pass switches it off at the end, making the next one a
  // fresh activation with the other side.
  arrow->SetActive(false);
  arrow->transform()->SetParent(ferry->transform(), false);
  auto* indicator = arrow->AddComponent<Indicatorcontroller>();
  indicator->shipController = ship;
  for (ShipSide side : {ShipSide::DownSide, ShipSide::UpSide}) {
    ship->ShipSide = side;
    arrow->SetActive(true);
    Frame();
    // The anchor is the one on the opposite bank: a ferry on the DownSide points to the top at z =
    // 30, one on the UpSide to the bottom at z = -30. The ferry stands at x = 6, so the arrow must
    // aim at a slant and not simply along z.
    engine::Transform* anchor = side == ShipSide::DownSide ? top->transform() : bottom->transform();
    EXPECT_EQ(indicator->pos.get(), anchor);
    const Vector3 look = (anchor->position() - arrow->transform()->position()).normalized();
    EXPECT_LT(Vector3::Angle(arrow->transform()->forward(), look), 0.1f);
    arrow->SetActive(false);
  }
}

}  // namespace
}  // namespace Gameplay::Testing
