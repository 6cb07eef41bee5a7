/*
 * Checks how a ferry behaves around its ports: docking, boarding, unloading, gates, pop-up, side
 * and its answer to zooming. Tests build ferries, ports and cars with the shared fixture, raise
 * zoom events or call the ferry directly, then advance simulated time and look at the result.
 * Timed behaviour is mostly bracketed by a look just before and one just after the expected
 * moment, so the lengths given to StepFor in a test depend on each other. Unloading ties the most
 * state together: the car list, the camera shown, skipzoom, the pop-up, the side and the saved
 * count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "ferries/FerryFixture.h"
#include "framework/events/IntArgs.h"
#include "framework/services/PoolElement.h"
#include "framework/services/PoolID.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/ScriptablePooling.h"

namespace ferries_testing {
namespace {

using Managers::Events::IntArgs;

class ShipControllerTest : public FerryFixture {
 protected:
  // Loading shows one camera at once and switches to camera 0 a second later. That late switch
  // would override a camera picked by a test, so 1.1 s pass before the test body runs.
  ShipControllerTest() {
    MakeCameras();
    cameras->OnSceneLoadComplete();
    StepFor(1.1);  // past the start view
  }

  // The argument is the index of the camera to show; 3 is the close-up shared by the ferries.
  void ZoomIn(int index = 3) { Raise(EventTypes::ZoomToShip, std::make_shared<IntArgs>(index)); }
  void ZoomOut() { Raise(EventTypes::ZoomOutMap); }
  // Cars aboard a ferry as boarding leaves them: listed, and riding along on the map.
  std::vector<engine::GameObject*> Board(ShipController* ship,
                                         const std::vector<engine::Vector3>& at) {
    std::vector<engine::GameObject*> cars;
    for (const engine::Vector3& point : at) {
      cars.push_back(MakeCar(point));
      // The list is filled by hand instead of by collision, so a ferry can be loaded without
      // zooming in first. LineFollower is left as it is: a test that needs it off must switch it
      // off itself.
      ship->Vehicles.emplace_back(cars.back());
      cars.back()->transform()->SetParent(ship->transform());
    }
    return cars;
  }
  // An empty handle counts as inactive, so tests may ask about objects that are not there.
  static bool Active(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
  }
  // Goes up by one per completed unloading. The key has to match the stored one letter for letter,
  // or the count would stay at 0.
  static int Saved() { return engine::PlayerPrefs::GetInt("FerryDelever"); }
  // Searching backwards from position 0 can match only at the very start, so a call that has the
  // word further on is not counted.
  int Reports() {
    const auto& calls = engine::PublisherSdk::Current()->calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("LevelStarted", 0) == 0;
    }));
  }
};

// An unloading as the port starts it: the ferry lies at a port across the water.
struct UnloadCase {
  std::string name;
  bool zoomedIn;      // the camera is on another ferry's close-up
  int cars;           // cars aboard
  // 2 s when the camera first has to move to the unloading view, 0.1 s when the ferry is empty or
  // a close-up is already shown.
  float delay;        // until the cars are sent
  int closeUp;        // the camera shown while unloading (-1: the one shown before)
  bool holdsPopUps;   // skipzoom while unloading
  bool mapAfterward;  // camera 1 and pop-up one second after the last car
  friend void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }
};

class UnloadingTest : public ShipControllerTest,
                      public ::testing::WithParamInterface<UnloadCase> {};

// Follows one unloading through its stages: cars sorted and view held, cars sent, cars setting off
// one after another, view given back. The clock runs on from stage to stage, so changing one wait
// shifts every later check.
TEST_P(UnloadingTest, SendsTheCarsThenFlipsAndCounts) {
  const UnloadCase& c = GetParam();
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 10), ParkSizes::s5x3, ShipSide::DownSide);
  PortController* port = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  std::vector<engine::Vector3> at;
  // Cars stand half a unit apart along z, three of them at 9, 9.5 and 10, so no two tie in the
  // sorting. The port lies at a larger z, hence the car made last leaves first.
  for (int k = 0; k < c.cars; ++k) at.emplace_back(static_cast<float>(k) - 1, 0, 9 + k * 0.5f);
  const std::vector<engine::GameObject*> cars = Board(ship, at);
  world.Step();
  if (c.zoomedIn) {
    ZoomIn(3);
  } else {
    ZoomOut();
  }
  // Read after the zoom event and before docking, since this is the view that must stay, or come
  // back, in the cases without a switch to the map.
  const int before = ShownCamera();
  Dock(ship, port);
  StepFor(0.8);  // the docking turn
  ship->ReArrangeCars();
  EXPECT_EQ(ShownCamera(), c.closeUp < 0 ? before : c.closeUp);
  EXPECT_EQ(game->skipzoom, c.holdsPopUps);
  // maxcars is set to the number of cars when they are sorted and is used up as they leave; it
  // must be back at 0 at the end.
  EXPECT_EQ(ship->maxcars, c.cars);
  // A copy is needed because the ferry's own list is emptied at the sending, while the cars still
  // have to be watched in their leaving order.
  const std::vector<engine::Handle<engine::GameObject>> order = ship->Vehicles;  // nearest first

  // Brackets the sending: with a delay of 2 s the looks fall at 1.95 s, when nothing may have
  // changed, and at 2.05 s, when the side, the count and the report must all have.
  StepFor(c.delay - 0.05);
  EXPECT_EQ(ship->ShipSide, ShipSide::DownSide) << "sent too early";
  EXPECT_EQ(Saved(), 0);
  StepFor(0.1);
  EXPECT_EQ(ship->ShipSide, ShipSide::UpSide);
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(Reports(), 1);
  EXPECT_TRUE(ship->Vehicles.empty());
  // Off the list, each car still holds the ferry it came from; that link lets it count itself off
  // later.
  for (engine::GameObject* car : cars) {
    EXPECT_EQ(car->GetComponent<CarMover>()->ActiveShip.get(), ship);
  }

  // The k-th car sets off 0.3 k s after the sending; each counts itself off at the way-out.
  std::vector<float> startZ;
  // Read 0.05 s after the sending, before the first car has moved, so any later difference means
  // that the car has set off.
  for (const auto& car : order) startZ.push_back(car->transform()->position().z);
  // Counting cars from one, the first leaves at 0.3 s and the second at 0.6 s. The first look
  // comes at 0.35 s: index 0 has moved, index 1 has not. Each further round keeps the same 0.05 s
  // margin.
  for (int k = 0; k < c.cars; ++k) {
    StepFor(0.3);
    EXPECT_NE(order[k]->transform()->position().z, startZ[k]) << "car " << k << " still waits";
    if (k + 1 < c.cars) {
      EXPECT_EQ(order[k + 1]->transform()->position().z, startZ[k + 1]) << "car " << k + 1;
    }
  }
  // For three cars the loop ends 0.95 s after the sending. The last car left at 0.9 s and reaches
  // the way-out at 1.4 s, so the view returns at 2.4 s. The looks fall at 2.35 s and 2.45 s.
  StepFor(1.4);  // the last car reaches the way-out 0.5 s after it set off
  EXPECT_EQ(ShownCamera(), c.closeUp < 0 ? before : c.closeUp) << "view given back too early";
  StepFor(0.1);
  EXPECT_EQ(ShownCamera(), c.mapAfterward ? 1 : before);
  EXPECT_FALSE(game->skipzoom);
  // A player who was in a close-up stays there, and the pop-up belongs to the map, so it must not
  // open in that case.
  EXPECT_EQ(Active(ship->PopUp), !c.zoomedIn);
  EXPECT_EQ(ship->maxcars, 0);
}

// The three cases cover the ways the view is treated: borrowed and returned, left on the player's
// close-up, and left on the map because there are no cars to show.
INSTANTIATE_TEST_SUITE_P(
    Ferries, UnloadingTest,
    ::testing::Values(UnloadCase{"OnTheMapWithCars", false, 3, 2.0f, 4, true, true},
                      UnloadCase{"ZoomedInWithCars", true, 2, 0.1f, -1, false, false},
                      UnloadCase{"Empty", false, 0, 0.1f, -1, false, true}),
    [](const auto& info) { return info.param.name; });

// Leaving the port has to cancel the pending sending and also undo what the sorting already did,
// namely the switch to camera 4 and the hold on pop-ups.
TEST_F(ShipControllerTest, RoutedAwayBeforeItsCarsAreSentUnloadsNothing) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 10));
  PortController* port = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  const auto cars = Board(ship, {{0, 0, 10}, {1, 0, 10}});
  ZoomOut();
  Dock(ship, port);
  ship->ReArrangeCars();
  ASSERT_EQ(ShownCamera(), 4);
  // Half of the 2 s delay. The wait after undocking brings the total to 2.1 s, past the moment at
  // which the cars would have been sent.
  StepFor(1.0);
  Undock(ship);
  StepFor(1.1);
  EXPECT_EQ(ship->ShipSide, ShipSide::DownSide);
  EXPECT_EQ(Saved(), 0);
  EXPECT_EQ(Reports(), 0);
  // The cars stay aboard and carry no link to the ferry, so a later docking can still unload them.
  EXPECT_EQ(ship->Vehicles.size(), 2u);
  EXPECT_FALSE(cars[0]->GetComponent<CarMover>()->ActiveShip);
  EXPECT_EQ(ShownCamera(), 1);
  EXPECT_FALSE(game->skipzoom);
}

// Two sendings are requested, and the first must die with the undocking. An empty ferry waits only
// 0.1 s, so 0.5 s is enough for both to have fired.
TEST_F(ShipControllerTest, UndockedAndDockedAgainBeforeTheDelayUnloadsOnlyOnce) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 10));
  PortController* port = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  ZoomOut();
  Dock(ship, port);
  ship->ReArrangeCars();
  Undock(ship);
  Dock(ship, port);
  ship->ReArrangeCars();
  StepFor(0.5);
  EXPECT_EQ(Saved(), 1);
  // The side tells the two outcomes apart as well: flipped once it is UpSide, flipped twice it
  // would be DownSide again.
  EXPECT_EQ(ship->ShipSide, ShipSide::UpSide);
}

// Pins down the sorting key. The z values are 9, 11, 12 and 10 and the port lies at a larger z, so
// the leaving order is 12, 11, 10, 9, or indices 2, 1, 3, 0.
TEST_F(ShipControllerTest, CarsLeaveNearestToTheWayOutAlongZFirst) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 10));
  PortController* port = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  // Farther along x but nearer along z leaves first; the x offset does not count.
  const auto cars = Board(ship, {{0, 0, 9}, {-1, 0, 11}, {5, 0, 12}, {2, 0, 10}});
  Dock(ship, port);
  ship->ReArrangeCars();
  ASSERT_EQ(ship->Vehicles.size(), 4u);
  EXPECT_EQ(ship->Vehicles[0].get(), cars[2]);
  EXPECT_EQ(ship->Vehicles[1].get(), cars[1]);
  EXPECT_EQ(ship->Vehicles[2].get(), cars[3]);
  EXPECT_EQ(ship->Vehicles[3].get(), cars[0]);
  // Compare follows the usual sign rule: negative when the first car leaves earlier, positive when
  // later.
  EXPECT_LT(ship->Compare(cars[2], cars[0]), 0);
  EXPECT_GT(ship->Compare(cars[0], cars[2]), 0);
  // Same z as the car at index 2 but 8 units away along x, which must compare as equal.
  engine::GameObject* twin = MakeCar(engine::Vector3(-3, 0, 12));
  EXPECT_EQ(ship->Compare(cars[2], twin), 0);
}

// No car is left to count itself off at the way-out, so the ferry itself has to release the view,
// or camera 4 and the hold would stay for good.
TEST_F(ShipControllerTest, CarsGoneBeforeTheSendingGiveTheViewBack) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 10));
  PortController* port = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  const auto cars = Board(ship, {{0, 0, 10}});
  ZoomOut();
  Dock(ship, port);
  ship->ReArrangeCars();
  // The ferry still lists this car when it is destroyed, so the sending meets an entry without an
  // object.
  world.DestroyImmediate(cars[0]);
  // Just 0.1 s past the sending: with nobody to wait for, the view comes back without the extra
  // second that follows a real last car. The delivery still counts.
  StepFor(2.1);
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(ShownCamera(), 1);
  EXPECT_FALSE(game->skipzoom);
  EXPECT_TRUE(Active(ship->PopUp));
}

// The pop-up's upgrade offer: the small ferry only, from a balance of 100.
struct PopUpCase {
  std::string name;
  ParkSizes size;
  ShipSide side;
  int balance;
  bool upgrade;          // Upgrade shown
  bool upgradeDownSide;  // UpgradeDownSide shown
  friend void PrintTo(const PopUpCase& c, std::ostream* os) { *os << c.name; }
};

class PopUpTest : public ShipControllerTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(PopUpTest, OffersTheUpgradeOnItsSide) {
  const PopUpCase& c = GetParam();
  // Sets the button on beforehand, so that a shown Upgrade proves the pop-up left it alone.
  // Without this, hidden could mean either untouched or switched off.
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0), c.size, c.side);
  // A big ferry's buttons are left as they are, whatever they show.
  if (c.size == ParkSizes::s9x5) ship->Upgrade->SetActive(true);
  // The offer depends on the first currency in the wallet; 99 is too little and 100 is just
  // enough.
  wallet->currencies[0].currencyAmount = c.balance;
  ship->OpenPopUp();
  EXPECT_TRUE(Active(ship->PopUp));
  EXPECT_FALSE(Active(ship->Indicator));
  EXPECT_EQ(Active(ship->Upgrade), c.upgrade);
  EXPECT_EQ(Active(ship->UpgradeDownSide), c.upgradeDownSide);
}

// Each side of the small ferry is tried on both edges of the limit. The big ferry gets enough
// money on both sides, so only its size can keep the offer from changing.
INSTANTIATE_TEST_SUITE_P(
    Ferries, PopUpTest,
    ::testing::Values(
        PopUpCase{"SmallUpSide99", ParkSizes::s5x3, ShipSide::UpSide, 99, false, false},
        PopUpCase{"SmallUpSide100", ParkSizes::s5x3, ShipSide::UpSide, 100, true, false},
        PopUpCase{"SmallDownSide99", ParkSizes::s5x3, ShipSide::DownSide, 99, false, false},
        PopUpCase{"SmallDownSide100", ParkSizes::s5x3, ShipSide::DownSide, 100, false, true},
        PopUpCase{"BigUpSide100", ParkSizes::s9x5, ShipSide::UpSide, 100, true, false},
        PopUpCase{"BigDownSide500", ParkSizes::s9x5, ShipSide::DownSide, 500, true, false}),
    [](const auto& info) { return info.param.name; });

// skipzoom is the hold set during an unloading. The balance of 500 would otherwise bring up the
// offer, so the hidden button shows that OpenPopUp stopped before that part.
TEST_F(ShipControllerTest, HeldCloseUpKeepsThePopUpShut) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  wallet->currencies[0].currencyAmount = 500;
  game->skipzoom = true;
  ship->OpenPopUp();
  EXPECT_FALSE(Active(ship->PopUp));
  EXPECT_FALSE(Active(ship->UpgradeDownSide));
  // Longer than a full gate turn, so a turn started by mistake would be visible by now.
  StepFor(2.1);
  EXPECT_NEAR(ship->Gate->transform()->localEulerAngles().x, 0, 1e-3) << "gates stay as they are";
}

// The indicator stands in for the closed pop-up, but only on a ferry with cars: the first close
// finds an empty list and leaves it hidden, the second finds one car and shows it.
TEST_F(ShipControllerTest, ClosingThePopUpShowsTheIndicatorOfALoadedFerry) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  ship->Upgrade->SetActive(true);
  ship->PopUp->SetActive(true);
  ship->ClosePopUp();
  EXPECT_FALSE(Active(ship->PopUp));
  EXPECT_FALSE(Active(ship->Indicator));
  EXPECT_FALSE(Active(ship->Upgrade));
  Board(ship, {{0, 0, 0}});
  ship->ClosePopUp();
  EXPECT_TRUE(Active(ship->Indicator));
}

// When the pop-up opens after a zoom-out or a docking.
struct PopUpDelayCase {
  std::string name;
  bool zoomOut;  // the map returns (2 s), else the port docks the ferry (1 s)
  float delay;
  bool leaves;        // routed away before the delay ends
  bool zoomsInAgain;  // a zoom onto a ferry before the delay ends
  bool opens;
  friend void PrintTo(const PopUpDelayCase& c, std::ostream* os) { *os << c.name; }
};

class PopUpDelayTest : public ShipControllerTest,
                       public ::testing::WithParamInterface<PopUpDelayCase> {};

// The conditions are tested when the delay ends as well as when it starts, so an undocking or a
// zoom in between must keep the pop-up shut.
TEST_P(PopUpDelayTest, OpensOnlyWhileDockedOnTheMap) {
  const PopUpDelayCase& c = GetParam();
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  PortController* port = MakePort(ShipSide::DownSide, -4, engine::Vector3(0, 0, -20));
  if (c.zoomOut) {
    ZoomIn();
    Dock(ship, port);
    // Outlasts the 1 s docking delay while still zoomed in. Otherwise a pop-up due from the
    // docking could be taken for the one due from the zoom-out.
    StepFor(1.1);
    ZoomOut();
  } else {
    ZoomOut();
    Dock(ship, port);
  }
  // The disturbance comes at half the delay. For 2 s the looks then fall at 1.95 s, still shut,
  // and at 2.05 s, open only in the undisturbed cases.
  StepFor(c.delay / 2);
  if (c.leaves) Undock(ship);
  if (c.zoomsInAgain) ZoomIn();
  StepFor(c.delay / 2 - 0.05);
  EXPECT_FALSE(Active(ship->PopUp));
  StepFor(0.1);
  EXPECT_EQ(Active(ship->PopUp), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Ferries, PopUpDelayTest,
    ::testing::Values(PopUpDelayCase{"AfterZoomOut", true, 2.0f, false, false, true},
                      PopUpDelayCase{"AfterDocking", false, 1.0f, false, false, true},
                      PopUpDelayCase{"ZoomOutThenRoutedAway", true, 2.0f, true, false, false},
                      PopUpDelayCase{"DockingThenRoutedAway", false, 1.0f, true, false, false},
                      PopUpDelayCase{"ZoomOutThenZoomIn", true, 2.0f, false, true, false},
                      PopUpDelayCase{"DockingThenZoomIn", false, 1.0f, false, true, false}),
    [](const auto& info) { return info.param.name; });

// In the close-up the cars must move on their own, so they are detached and their LineFollower
// runs. On the map they belong to the ferry again, with LineFollower off so that it does not
// compete with the ride.
TEST_F(ShipControllerTest, ZoomFreesTheCarsAboardAndTheMapCarriesThem) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  const auto cars = Board(ship, {{0, 0, 1}, {1, 0, -1}});
  world.Step();
  ship->PopUp->SetActive(true);
  ZoomIn();
  EXPECT_EQ(ship->ShipStates, ShipStates::CantMove);
  EXPECT_FALSE(Active(ship->PopUp));
  for (engine::GameObject* car : cars) {
    EXPECT_EQ(car->transform()->parent(), nullptr);
    EXPECT_TRUE(car->GetComponent<LineFollower>()->enabled());
  }
  ZoomOut();
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
  for (engine::GameObject* car : cars) {
    EXPECT_EQ(car->transform()->parent(), ship->transform());
    EXPECT_FALSE(car->GetComponent<LineFollower>()->enabled());
  }
  // The first car stood 1 ahead of the ferry, so moving the ferry to z 5 must take it to 6.
  ship->transform()->SetPosition(engine::Vector3(0, 0, 5));
  EXPECT_NEAR(cars[0]->transform()->position().z, 6, 1e-4) << "the cars ride along";
}

// Every ferry answers a zoom; one under way (zoomed onto from elsewhere, or from its pop-up
// before it left the port's waters) keeps its cars riding, else they stay on the water.
TEST_F(ShipControllerTest, ZoomLeavesTheCarsAboardAFerryUnderWay) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  const auto cars = Board(ship, {{0, 0, 1}, {1, 0, -1}});
  // Board leaves LineFollower on; switching it off gives the state of cars that are riding.
  for (engine::GameObject* car : cars) car->GetComponent<LineFollower>()->SetEnabled(false);
  world.Step();
  ShipFollower* follower = Follower(ship);
  follower->wayPoints = {engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 20)};
  // This flag, with the route above, makes the ferry count as under way when the zoom arrives.
  follower->endPointReached = false;
  ZoomIn();
  EXPECT_EQ(ship->ShipStates, ShipStates::CantMove);
  EXPECT_FALSE(Active(ship->PopUp));
  StepFor(0.5);
  // Must hold before the cars are checked: on a ferry that stood still, the parent check would say
  // nothing about sailing.
  ASSERT_GT(ship->transform()->position().z, 1) << "the ferry sails on";
  for (engine::GameObject* car : cars) {
    EXPECT_EQ(car->transform()->parent(), ship->transform());
    EXPECT_FALSE(car->GetComponent<LineFollower>()->enabled());
  }
}

// CantMove is held for the length of the close-up, and only the zoom-out lifts it. Requests in
// between are dropped, not kept for later.
TEST_F(ShipControllerTest, RoutingIsRefusedWhileZoomedIn) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  ZoomIn();
  ship->ChangeShipStates(ShipStates::CanMove);
  EXPECT_EQ(ship->ShipStates, ShipStates::CantMove);
  ZoomOut();
  ship->ChangeShipStates(ShipStates::Moving);
  EXPECT_EQ(ship->ShipStates, ShipStates::Moving);
}

TEST_F(ShipControllerTest, BoardsCarsOnlyInTheCloseUpAndLetsThemOffInEither) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  ShipFollower* follower = Follower(ship);
  StepFor(0.1);
  engine::GameObject* mapCar = MakeCar(engine::Vector3(0, 0.5f, 1));
  StepFor(0.1);
  EXPECT_TRUE(ship->Vehicles.empty()) << "boarded on the map";
  // Moved clear of the deck before the zoom, or it could board as well and spoil the count of one
  // below.
  mapCar->transform()->SetPosition(engine::Vector3(20, 0.5f, 0));
  StepFor(0.1);

  ZoomIn();
  engine::GameObject* car = MakeCar(engine::Vector3(0, 0.5f, 1));
  StepFor(0.1);
  ASSERT_EQ(ship->Vehicles.size(), 1u);
  EXPECT_EQ(ship->Vehicles[0].get(), car);
  EXPECT_EQ(car->GetComponent<LineFollower>()->ship.get(), follower);
  engine::GameObject* leaving = MakeCar(engine::Vector3(1, 0.5f, -1));
  // ActiveShip marks a car as being unloaded. Without that check, a car leaving one ferry would be
  // taken aboard again by whichever deck it touches.
  leaving->GetComponent<CarMover>()->ActiveShip = MakeFerry(engine::Vector3(30, 0, 0));
  StepFor(0.1);
  EXPECT_EQ(ship->Vehicles.size(), 1u) << "a car on its way out came aboard";

  ZoomOut();
  // The zoom-out tied the car to the ferry, so it is detached and its collider switched on before
  // it is moved off the deck. Leaving works on the map too, unlike boarding.
  car->transform()->SetParent(nullptr);
  car->GetComponent<engine::BoxCollider>()->SetEnabled(true);
  car->transform()->SetPosition(engine::Vector3(20, 0.5f, 0));
  StepFor(0.1);
  EXPECT_TRUE(ship->Vehicles.empty());
  EXPECT_FALSE(car->GetComponent<LineFollower>()->ship);
}

// The contact is reported for the child that has the collider, yet the list must hold the object
// with the car's components, since unloading looks for CarMover there.
TEST_F(ShipControllerTest, CarWhoseColliderSitsOnAPartBoardsAsTheCar) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  StepFor(0.1);
  ZoomIn();
  engine::GameObject* car = world.CreateObject("Car");
  car->SetTag("Car");
  car->AddComponent<LineFollower>();
  car->AddComponent<CarMover>();
  engine::GameObject* body = MakePart("Body", car, true);
  body->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.8f, 0.8f, 0.8f);
  car->transform()->SetPosition(engine::Vector3(0, 0.5f, 1));
  StepFor(0.1);
  ASSERT_EQ(ship->Vehicles.size(), 1u);
  EXPECT_EQ(ship->Vehicles[0].get(), car);
}

// The waiting ferry's angry emoji, drawn from the game's own pools.
struct AngryCase {
  std::string name;
  bool loaded;
  bool docked;
  std::vector<int> shownAt;  // whole seconds after the press on the ferry
  friend void PrintTo(const AngryCase& c, std::ostream* os) { *os << c.name; }
};

class AngryTest : public ShipControllerTest, public ::testing::WithParamInterface<AngryCase> {
 protected:
  AngryTest() {
    // The pools need the game's real content, while the other tests use fixtures. The root is
    // switched for loading and Initialize, then set back, and this order must stay.
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    auto* pools = hub->gameObject()->AddComponent<Managers::PoolingManager>();
    pools->poolingData =
        engine::Assets::Load<Managers::Pool::ScriptablePooling>("data/Pooling.asset.json");
    pools->poolParent = world.CreateObject("Pools");
    hub->poolingManager = pools;
    pools->Initialize();
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES));
    MakeWater();
  }
  // Angry emojis showing now.
  int Angry() {
    int shown = 0;
    for (auto* element : world.FindObjectsOfType<Managers::Pool::PoolElement>()) {
      // The comparison adds 1 for a pool name that begins with the prefix and 0 otherwise.
      shown +=
          std::string(kPoolIdNames[static_cast<int>(element->PoolId())]).rfind("Agnry", 0) == 0;
    }
    return shown;
  }
};

TEST_P(AngryTest, ShowsEveryFifteenSecondsWhileLoadedAtSea) {
  const AngryCase& c = GetParam();
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  auto* emoji = ship->GetComponent<EmojiController>();
  emoji->emojiPos = ship->transform();
  if (c.loaded) Board(ship, {{0, 0, 0}});
  if (c.docked) Dock(ship, MakePort(ShipSide::DownSide, -4, engine::Vector3(0, 0, -20)));
  // With the timer expired, the press starts a full interval, which makes the times below count
  // from the press.
  ship->cd = -1;  // long expired: the press restarts it
  world.Step();
  Press(0, 0);
  world.Step();
  Lift(0, 0);
  const double pressed = engine::Time::timeAsDouble();
  std::vector<int> shownAt;
  // An emoji already visible at the press is the baseline and is not recorded.
  int showing = Angry();
  // 40 s takes in the appearances at 15 s and 30 s and ends before a third at 45 s.
  while (engine::Time::timeAsDouble() - pressed < 40) {
    world.Step(1.0 / 60.0);
    const int now = Angry();
    // Only a rise in the number is a new emoji; one that fades out just lowers the baseline.
    // Adding 0.5 before the cut rounds to the nearest second, so 14.98 and 15.02 both give 15.
    if (now > showing)
      shownAt.push_back(static_cast<int>(engine::Time::timeAsDouble() - pressed + 0.5));
    showing = now;
  }
  EXPECT_EQ(shownAt, c.shownAt);
}

INSTANTIATE_TEST_SUITE_P(Ferries, AngryTest,
                         ::testing::Values(AngryCase{"LoadedAtSea", true, false, {15, 30}},
                                           AngryCase{"EmptyAtSea", false, false, {}},
                                           AngryCase{"LoadedDocked", true, true, {}}),
                         [](const auto& info) { return info.param.name; });

// Docking releases the follower from Moving to CanMove, so that a new route can be drawn, and
// undocking shuts the pop-up at once while the gates take their time.
TEST_F(ShipControllerTest, DockingLetsTheFerryBeRoutedAndUndockingClosesUp) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  PortController* port = MakePort(ShipSide::DownSide, -4, engine::Vector3(0, 0, -20));
  Follower(ship)->carState = CarState::Moving;
  ZoomOut();
  Dock(ship, port);
  EXPECT_TRUE(ship->docked);
  EXPECT_EQ(Follower(ship)->carState, CarState::CanMove);
  StepFor(1.1);
  ASSERT_TRUE(Active(ship->PopUp));
  StepFor(2.0);
  EXPECT_NEAR(ship->Gate->transform()->localEulerAngles().x, 0, 1e-3);
  Undock(ship);
  EXPECT_FALSE(ship->docked);
  EXPECT_FALSE(Active(ship->PopUp));
  StepFor(2.1);
  // The two gates turn in opposite directions. Comparing rotations by the angle between them
  // avoids Euler readings, where -90 and 270 mean the same.
  const engine::Quaternion closed = engine::Quaternion::Euler(90, 0, 0);
  const engine::Quaternion closed2 = engine::Quaternion::Euler(-90, 0, 0);
  EXPECT_NEAR(engine::Quaternion::Angle(ship->Gate->transform()->localRotation(), closed), 0, 0.1);
  EXPECT_NEAR(engine::Quaternion::Angle(ship->Gate2->transform()->localRotation(), closed2), 0,
              0.1);
}

// Opening starts 0.5 s into the closing. If the first turn kept running, both would set the gate's
// rotation and it might not end at rest, fully open.
TEST_F(ShipControllerTest, GateTurnReplacesTheTurnUnderWay) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  ship->CloseGates();
  StepFor(0.5);
  ship->OpenGates();
  StepFor(2.1);
  EXPECT_NEAR(engine::Quaternion::Angle(ship->Gate->transform()->localRotation(),
                                        engine::Quaternion::identity()),
              0, 0.1);
}

// The panel acts on a port, so the ferry has to hand over the one it is docked at.
TEST_F(ShipControllerTest, UpgradeControlOpensThePanelForItsPort) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0));
  PortController* port = MakePort(ShipSide::DownSide, -4, engine::Vector3(0, 0, -20));
  Dock(ship, port);
  ship->OpenPanel();
  EXPECT_TRUE(hud->upgradeShipPanel->gameObject()->activeSelf());
  EXPECT_EQ(hud->upgradeShipPanel->ActivePort.get(), port);
}

TEST_F(ShipControllerTest, DumpShowsRoutingSideAndPort) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0), ParkSizes::s5x3, ShipSide::UpSide);
  nlohmann::json dump;
  nlohmann::json entry = nlohmann::json::object();
  // The report writes into the entry passed by pointer, so the second ReportState below overwrites
  // the same keys. Positions do not matter here and are turned into null.
  engine::StateReport report(dump, &entry, [](const engine::Vector3&) { return nlohmann::json(); });
  ship->ReportState(report);
  EXPECT_EQ(entry["state"], "CanMove");
  EXPECT_EQ(entry["side"], "UpSide");
  // A ferry at sea still writes the key, with null as its value.
  EXPECT_TRUE(entry["port"].is_null());
  Dock(ship, MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30)));
  ship->ReportState(report);
  EXPECT_EQ(entry["port"], "Port 2");
}

TEST_F(ShipControllerTest, SideSwapsBetweenTheBanks) {
  ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0), ParkSizes::s5x3, ShipSide::UpSide);
  ship->ChangeSide();
  EXPECT_EQ(ship->ShipSide, ShipSide::DownSide);
  ship->ChangeSide();
  EXPECT_EQ(ship->ShipSide, ShipSide::UpSide);
}

}  // namespace
}  // namespace ferries_testing
