/*
 * Runs ports, ferries and the two ferry panels together and checks what happens from the first
 * load to an upgrade. Most tests build ports with MakePort, call KTMonoBehaviour::Initialize to
 * run their set-up, then place ferries with SailTo and let time pass so that the port's trigger
 * can react. Results are read from the links between port and ferry, from PlayerPrefs under the
 * port's name and from the wallet, which have to agree. A saved value must be written before
 * Initialize to shape the set-up, and after it to leave the set-up alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PortFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/ferries/FleetController.h"
#include "gameplay/ferries/ShipData.h"

namespace Gameplay::Testing {
namespace {

using engine::PlayerPrefs;
using Vandrel::Managers::Events::EventRunner;
using Vandrel::Managers::Events::IntArgs;
using Vandrel::Managers::Game::KTMonoBehaviour;

// A ferry without ship data counts as small. Tests also pick the slot by this result, since
// MakePort puts the big slot at index 0 and the small one at index 1.
bool IsBig(const ShipController* ferry) {
  return ferry->shipData && ferry->shipData->parkSizes == ParkSizes::s9x5;
}

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

struct SavedFerryCase {
  const char* port;
  std::optional<int> saved;  // none: nothing saved yet
  int ferries;               // spawned at the set-up
  bool big;
  int savedAfter;  // under the port's name
  bool logged;     // one line about the saved value
};

class SavedFerryTest : public PortFixture, public ::testing::WithParamInterface<SavedFerryCase> {};

TEST_P(SavedFerryTest, TheSetUpSpawnsTheSavedFerryInItsSlotWhereItDocksWithoutUnloading) {
  const SavedFerryCase& c = GetParam();
  // Nothing is written for an empty optional, so those cases cover a missing key and not a stored
  // 0.
  if (c.saved) PlayerPrefs::SetInt(c.port, *c.saved);
  PortController* port = MakePort(c.port, ShipSide::UpSide);
  engine::LogCapture log;
  KTMonoBehaviour::Initialize();
  StepFor(1.0);

  EXPECT_EQ(log.Count("saved ferry"), c.logged ? 1 : 0);
  EXPECT_EQ(PlayerPrefs::GetInt(c.port), c.savedAfter);
  EXPECT_GE(PlayerPrefs::GetInt("Port 1"), 1);  // every port gives the first port its ferry
  ASSERT_EQ(static_cast<int>(Ferries().size()), c.ferries);
  if (c.ferries == 0) {
    EXPECT_FALSE(port->dockedFerry);
    return;
  }
  ShipController* ferry = Ferries()[0];
  EXPECT_EQ(IsBig(ferry), c.big);
  // The ferry takes the side of the port it is spawned at, so it does not count as arriving from
  // across the water.
  EXPECT_EQ(ferry->ShipSide, ShipSide::UpSide);
  EXPECT_EQ(port->dockedFerry.get(), ferry);
  EXPECT_EQ(ferry->activePort.get(), port);
  ExpectNear(Position(ferry), port->portParkingPos[c.big ? 0 : 1].ParkPos->position());
  EXPECT_FALSE(port->BuyShipButton->activeSelf());
}

// Port 1 falls back to a small ferry: a missing value and -3 both end up saved as 1, and just the
// -3 is logged. Port 2 gets no ferry when nothing is saved; its 99 is logged too, but stays in the
// save as it was.
INSTANTIATE_TEST_SUITE_P(
    SavedValues, SavedFerryTest,
    ::testing::Values(SavedFerryCase{"Port 1", std::nullopt, 1, false, 1, false},
                      SavedFerryCase{"Port 1", 2, 1, true, 2, false},
                      SavedFerryCase{"Port 1", -3, 1, false, 1, true},
                      SavedFerryCase{"Port 2", std::nullopt, 0, false, 0, false},
                      SavedFerryCase{"Port 2", 1, 1, false, 1, false},
                      SavedFerryCase{"Port 2", 2, 1, true, 2, false},
                      SavedFerryCase{"Port 2", 99, 0, false, 99, true}));

// Both sizes use the same port in turn, so the second round also shows that the first ferry left
// nothing behind. MakeFerry turns a ferry by 90 degrees, which makes the zero angles at the end
// proof of a real turn.
TEST_F(PortFixture, AnArrivingFerryIsParkedInTheSlotOfItsSizeAndTurnedStraight) {
  PortController* port = MakePort("Port 3", ShipSide::DownSide);
  KTMonoBehaviour::Initialize();
  for (const char* kind : {"SmallFerry", "BigFerry"}) {
    ShipController* ferry = MakeFerry(kind, ShipSide::UpSide);
    engine::Haptics::Current()->Clear();
    // Kept short: 0.04 seconds let the trigger fire, so the links and the pulse are checked at the
    // arrival and not after the parking move.
    SailTo(ferry, 2, 3, 0.04);
    EXPECT_EQ(port->dockedFerry.get(), ferry) << kind;
    EXPECT_TRUE(port->isFull);
    EXPECT_EQ(ferry->activePort.get(), port);
    EXPECT_TRUE(ferry->GetComponent<ShipFollower>()->endPointReached);
    EXPECT_EQ(Pulses(), std::vector<engine::HapticImpact>{engine::HapticImpact::Heavy});
    StepFor(1.0);
    ExpectNear(Position(ferry), port->portParkingPos[IsBig(ferry) ? 0 : 1].ParkPos->position());
    ExpectNear(ferry->transform()->eulerAngles(), engine::Vector3(0, 0, 0));
    SailTo(ferry, 0, -60, 1.1);  // leaves; the port's collider is back a second later
    EXPECT_FALSE(port->dockedFerry);
    EXPECT_FALSE(port->isFull);
    EXPECT_FALSE(ferry->activePort);
  }
}

// The tag sits on the root with the body, while the collider hangs on an untagged child. The port
// therefore has to judge by the collider's body; going by the collider's own object would turn the
// tagged ferry away as well.
TEST_F(PortFixture, AFerryWhoseHullIsAnUntaggedPartOfItsBodyDocksAndOtherBodiesDoNot) {
  PortController* port = MakePort("Port 3", ShipSide::DownSide);
  KTMonoBehaviour::Initialize();
  auto make = [this](const char* tag) {
    engine::GameObject* root = world.CreateObject("Ferry");
    root->SetTag(tag);
    root->transform()->SetPosition(engine::Vector3(0, 0, -60));
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* ferry = root->AddComponent<ShipController>();
    engine::GameObject* hull = world.CreateObject("Hull");
    hull->transform()->SetParent(root->transform(), false);
    hull->AddComponent<engine::BoxCollider>()->size = engine::Vector3(3, 1, 5);
    world.Step(1.0 / 60.0);
    return ferry;
  };
  ShipController* untagged = make("Untagged");
  SailTo(untagged, 0, 1, 0.1);
  EXPECT_FALSE(port->dockedFerry);
  // Takes the refused ferry out of the volume, so the tagged one meets an empty port.
  SailTo(untagged, 0, -60, 0.1);
  ShipController* ferry = make("Ship");
  SailTo(ferry, 0, 1, 0.1);
  EXPECT_EQ(port->dockedFerry.get(), ferry);
}

TEST_F(PortFixture, AFerryArrivingAtAFullPortWaitsAndDocksASecondAfterTheFirstLeft) {
  PortController* port = MakePort("Port 3", ShipSide::DownSide);
  KTMonoBehaviour::Initialize();
  ShipController* first = MakeFerry("SmallFerry", ShipSide::UpSide, -30);
  ShipController* second = MakeFerry("SmallFerry", ShipSide::UpSide, 30);
  SailTo(first, 0, 0, 1.0);
  SailTo(second, 0, 4, 1.2);

  EXPECT_EQ(port->dockedFerry.get(), first);
  EXPECT_FALSE(second->activePort);
  EXPECT_TRUE(second->GetComponent<ShipFollower>()->endPointReached);
  const engine::Vector3 waiting = Position(second);
  // Either waiting spot will do, at x -5 or x 5, hence the absolute value.
  EXPECT_NEAR(std::abs(waiting.x), 5.0f, 1e-3);
  EXPECT_NEAR(waiting.z, 4.0f, 1e-3);

  // The port's collider goes off when the first ferry leaves and comes back a second later. The
  // checks fall at 0.04 + 0.85 = 0.89 seconds, with the port still closed, and at 1.19, when it
  // has taken in the second ferry, which lay waiting inside the volume (x 5 of 7, z 4 of 6).
  SailTo(first, 0, -60, 0.04);
  EXPECT_FALSE(port->dockedFerry);
  EXPECT_FALSE(port->GetComponent<engine::BoxCollider>()->enabled());
  StepFor(0.85);
  EXPECT_FALSE(port->dockedFerry);
  StepFor(0.3);
  EXPECT_EQ(port->dockedFerry.get(), second);
  EXPECT_EQ(second->activePort.get(), port);
  StepFor(1.0);
  ExpectNear(Position(second), port->portParkingPos[1].ParkPos->position());
}

TEST_F(PortFixture, AFerryThatLeavesWhileBeingParkedIsLetGoAndASecondEnterChangesNothing) {
  PortController* port = MakePort("Port 3", ShipSide::DownSide);
  KTMonoBehaviour::Initialize();
  ShipController* ferry = MakeFerry("SmallFerry", ShipSide::UpSide);
  // After 0.04 seconds the port already holds the ferry, but the move to the slot is still
  // running. That move is what the departure below has to cancel.
  SailTo(ferry, 3, 3, 0.04);
  ASSERT_EQ(port->dockedFerry.get(), ferry);

  // The same ferry reported again: no waiting spot, no second pulse.
  engine::Haptics::Current()->Clear();
  // Called by hand, because a ferry that stays inside the volume gives no fresh enter of its own.
  port->OnTriggerEnter(ferry->GetComponent<engine::Collider>());
  EXPECT_EQ(port->dockedFerry.get(), ferry);
  EXPECT_TRUE(Pulses().empty());

  SailTo(ferry, 40, -60, 0.04);
  ASSERT_FALSE(port->dockedFerry);
  StepFor(1.0);
  // The docking move and turn died with the undocking: the ferry stays where it went.
  ExpectNear(Position(ferry), engine::Vector3(40, 0, -60));
}

TEST_F(PortFixture, AFerryInTheFarPortsVolumeBeforeItLeavesTheNearOneStaysDockedAtTheFar) {
  PortController* near = MakePort("Port 3", ShipSide::DownSide);
  PortController* far = MakePort("Port 4", ShipSide::UpSide);
  // The near volume ends at z 6 and this one begins at 7, so a hull 5 long at z 7.5 reaches from 5
  // to 10 and touches both. The slots are separate objects and stay near z 0; the test looks at
  // which port holds the ferry, not at where it is parked.
  far->transform()->SetPosition(engine::Vector3(0, 0, 13));  // volumes 1 unit apart
  KTMonoBehaviour::Initialize();
  ShipController* ferry = MakeFerry("SmallFerry", ShipSide::DownSide);
  SailTo(ferry, 0, 0, 1.0);
  ASSERT_EQ(near->dockedFerry.get(), ferry);
  SailTo(ferry, 0, 7.5, 0.04);  // in both volumes
  ASSERT_EQ(far->dockedFerry.get(), ferry);
  // The near port's exit now comes after the far port's enter. It may release its own hold, but
  // must not clear the ferry's activePort, which already names the far port.
  SailTo(ferry, 0, 13, 0.04);  // out of the near one
  EXPECT_FALSE(near->dockedFerry);
  EXPECT_EQ(far->dockedFerry.get(), ferry);
  EXPECT_EQ(ferry->activePort.get(), far);
  EXPECT_TRUE(ferry->docked);
}

TEST_F(PortFixture, APortWithoutWaitingSpotsReportsItAndLeavesTheNewcomerWhereItIs) {
  PortController* port = MakePort("Port 3", ShipSide::DownSide);
  // Emptied before the set-up, so the port has no spot to give. The first ferry is needed to fill
  // the port; without it the second would simply dock.
  port->FullPositions.clear();
  KTMonoBehaviour::Initialize();
  SailTo(MakeFerry("SmallFerry", ShipSide::UpSide, -30), 0, 0, 0.1);
  ShipController* second = MakeFerry("SmallFerry", ShipSide::UpSide, 30);
  engine::LogCapture log;
  SailTo(second, 4, 2, 1.0);
  EXPECT_EQ(log.Count("no waiting spots"), 1);
  ExpectNear(Position(second), engine::Vector3(4, 0, 2));
  EXPECT_FALSE(second->activePort);
}

struct UnloadCase {
  ShipSide ferry;
  ShipSide port;
  bool unloads;
};

class UnloadTest : public PortFixture, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadTest, AFerryFromAcrossTheWaterUnloadsOnceTurnedAndOneFromThisSideDoesNot) {
  const UnloadCase& c = GetParam();
  PortController* port = MakePort("Port 3", c.port);
  KTMonoBehaviour::Initialize();
  ShipController* ferry = MakeFerry("SmallFerry", c.ferry);
  // The two checks bracket the end of the turn: at 0.7 seconds the delivery count is still 0, and
  // at 1.2 it is 1 if the sides differ. Unloading also hands the ferry the port's side, so that it
  // counts as coming from this shore next time.
  SailTo(ferry, 0, 2, 0.7);
  // Still turning into its slot: nothing unloads before the turn ends.
  EXPECT_EQ(PlayerPrefs::GetInt("FerryDelever"), 0);
  StepFor(0.5);
  EXPECT_EQ(PlayerPrefs::GetInt("FerryDelever"), c.unloads ? 1 : 0);
  EXPECT_EQ(ferry->ShipSide, c.unloads ? c.port : c.ferry);
  EXPECT_EQ(port->dockedFerry.get(), ferry);
}

INSTANTIATE_TEST_SUITE_P(Sides, UnloadTest,
                         ::testing::Values(UnloadCase{ShipSide::UpSide, ShipSide::DownSide, true},
                                           UnloadCase{ShipSide::DownSide, ShipSide::UpSide, true},
                                           UnloadCase{ShipSide::DownSide, ShipSide::DownSide,
                                                      false},
                                           UnloadCase{ShipSide::UpSide, ShipSide::UpSide, false}));

struct ButtonCase {
  const char* port;
  int savedFerry;   // written after the set-up
  bool visitor;     // a ferry from elsewhere lies docked
  bool zoomToShip;  // ZoomToShip instead of ZoomOutMap
  bool shown;
};

class BuyButtonTest : public PortFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BuyButtonTest, TheBuyFerryButtonFollowsTheZoomTwoSecondsLaterEvenWhilePaused) {
  const ButtonCase& c = GetParam();
  PortController* port = MakePort(c.port, ShipSide::UpSide);
  KTMonoBehaviour::Initialize();
  if (c.visitor) SailTo(MakeFerry("SmallFerry", ShipSide::DownSide), 0, 0, 0.1);
  // Written after Initialize, so the port has a saved ferry but no spawned one, and the saved
  // value alone has to keep the button hidden.
  PlayerPrefs::SetInt(c.port, c.savedFerry);
  const bool before = c.zoomToShip;
  // Starts shown for a zoom in and hidden for a zoom out, so a button that ignored the event would
  // fail the cases that expect a change.
  port->BuyShipButton->SetActive(before);

  // Stopped after the visitor has docked, since docking needs running time. At scale 0 the
  // two-second delay can pass only if it is counted in unscaled time. The scale is global, so the
  // test puts it back to 1 at the end.
  engine::Time::SetTimeScale(0);
  if (c.zoomToShip) {
    EventRunner::ZoomIn(std::make_shared<IntArgs>(2));
  } else {
    EventRunner::ZoomOut();
  }
  StepFor(1.9);
  EXPECT_EQ(port->BuyShipButton->activeSelf(), before);
  StepFor(0.2);
  EXPECT_EQ(port->BuyShipButton->activeSelf(), c.shown);
  engine::Time::SetTimeScale(1);
}

// The button appears just for the first case. The others are ruled out by being Port 1, by a saved
// ferry, by a docked visitor and by zooming in.
INSTANTIATE_TEST_SUITE_P(Ports, BuyButtonTest,
                         ::testing::Values(ButtonCase{"Port 2", 0, false, false, true},
                                           ButtonCase{"Port 1", 0, false, false, false},
                                           ButtonCase{"Port 3", 1, false, false, false},
                                           ButtonCase{"Port 3", 0, true, false, false},
                                           ButtonCase{"Port 2", 0, false, true, false}));

struct FleetNameCase {
  const char* port;
  int fleetIndex;  // -1: no ferry is bought
};

class FleetNameTest : public PortFixture, public ::testing::WithParamInterface<FleetNameCase> {};

TEST_P(FleetNameTest, TheFerryPanelBuysForPortsTwoToSixOnlyAndChargesOnce) {
  const FleetNameCase& c = GetParam();
  KT::GameMechanics::IncrementalIdle::UpgradeItemData ferries;
  ferries.name = "Ferry";
  ferries.maxLevel = 5;
  ferries.minValue = 40;
  ferries.maxValue = 90;
  // A linear curve gives the minimum at level 0, so the first ferry costs 40 and a balance of 100
  // drops to 60.
  ferries.valueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  BuyShipPanel* panel = hud->buyShipPanel.get();
  panel->shipBuyData = &ferries;
  SetBalance(100);
  std::vector<int> raised;
  // Records the arguments and not just the number of raises, because the index is what matters:
  // "Port 2" has to arrive as 1 and "Port 6" as 5.
  bus().Register(EventTypes::BuyShip,
                 Vandrel::Managers::Events::EventHandler::Keyed(
                     &raised, 0,
                     [&raised](const engine::EventArgsPtr& args) {
                       raised.push_back(static_cast<IntArgs*>(args.get())->value);
                     }),
                 false);
  panel->gameObject()->SetActive(true);
  panel->ActivePort = c.port;
  EXPECT_EQ(panel->priceText->text(), "40 $");
  panel->BuyShip();

  const bool bought = c.fleetIndex >= 0;
  EXPECT_EQ(raised, bought ? std::vector<int>{c.fleetIndex} : std::vector<int>{});
  EXPECT_EQ(Balance(), bought ? 60 : 100);
  EXPECT_EQ(panel->gameObject()->activeSelf(), !bought);
  EXPECT_EQ(PlayerPrefs::GetInt("Ferrylvl"), bought ? 1 : 0);
}

// Port 1 is a real port but is not sold here, while the empty name and "Port 7" match no port on
// sale. In these cases the balance, the level and the open panel have to stay as they were.
INSTANTIATE_TEST_SUITE_P(Names, FleetNameTest,
                         ::testing::Values(FleetNameCase{"Port 2", 1}, FleetNameCase{"Port 3", 2},
                                           FleetNameCase{"Port 4", 3}, FleetNameCase{"Port 5", 4},
                                           FleetNameCase{"Port 6", 5}, FleetNameCase{"Port 1", -1},
                                           FleetNameCase{"", -1}, FleetNameCase{"Port 7", -1}));

TEST_F(PortFixture, TheFleetSpawnsABoughtFerryAtItsPortAndTheMapButtonOpensThePanel) {
  engine::GameObject* fleetObject = world.CreateObject("Fleet");
  auto* fleet = fleetObject->AddComponent<FleetController>();
  // Ports stand 40 apart, well clear of each other's 14-wide volumes. Initialize is not called in
  // this test, so Port 1 gets no starting ferry and the one ferry counted below is the bought one.
  for (int i = 0; i < 6; ++i) {
    fleet->Ports.push_back(
        MakePort("Port " + std::to_string(i + 1), ShipSide::DownSide, 40.0f * (i + 1)));
  }
  world.Step(1.0 / 60.0);  // the fleet's first frame registers it

  fleet->OpenShipPanel("Port 4");
  EXPECT_TRUE(hud->buyShipPanel->gameObject()->activeSelf());
  EXPECT_EQ(hud->buyShipPanel->ActivePort, "Port 4");

  // The index counts from 0, so 3 means Port 4. The 9 lies past the six ports: it logs a line and
  // spawns nothing, which the single ferry confirms.
  EventRunner::BuyShip(std::make_shared<IntArgs>(3));
  engine::LogCapture log;
  EventRunner::BuyShip(std::make_shared<IntArgs>(9));
  EXPECT_EQ(log.Count("no port 9"), 1);
  ASSERT_EQ(Ferries().size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt("Port 4"), 1);
  // Checked before time passes: the ferry is created right in its slot, and the port's hold on it
  // is checked a moment later.
  ExpectNear(Position(Ferries()[0]), fleet->Ports[3]->portParkingPos[1].ParkPos->position());
  StepFor(0.1);
  EXPECT_EQ(fleet->Ports[3]->dockedFerry.get(), Ferries()[0]);
}

TEST_F(PortFixture, RefusedSpendsBuyNothingAndRefreshThePanels) {
  PortController* port = MakePort("Port 2", ShipSide::UpSide);
  KTMonoBehaviour::Initialize();
  SailTo(MakeFerry("SmallFerry", ShipSide::UpSide), 0, 0, 0.1);
  KT::GameMechanics::IncrementalIdle::UpgradeItemData ferries;
  ferries.name = "Ferry";
  ferries.maxLevel = 3;
  // With equal minimum and maximum the price is 50 whatever the level.
  ferries.minValue = 50;
  ferries.maxValue = 50;
  hud->buyShipPanel->shipBuyData = &ferries;
  hud->upgradeShipPanel->Price = 300;
  // 200 covers the 50 for a ferry but not the 300 for an upgrade, so the two buttons start out
  // different.
  SetBalance(200);
  hud->buyShipPanel->gameObject()->SetActive(true);
  hud->buyShipPanel->ActivePort = "Port 3";
  hud->upgradeShipPanel->gameObject()->SetActive(true);
  hud->upgradeShipPanel->ActivePort = port;
  EXPECT_TRUE(hud->buyShipPanel->buyButton->interactable());
  EXPECT_FALSE(hud->upgradeShipPanel->buyButton->interactable());

  // The buy button was enabled at a balance of 200. The purchase itself therefore has to test the
  // balance again, and on refusal leave the panel open with its button disabled.
  SetBalance(20);  // spent elsewhere while the panels were open
  int bought = 0;
  CountRaises(EventTypes::BuyShip, bought);
  hud->buyShipPanel->BuyShip();
  hud->upgradeShipPanel->UpgradeShip();

  EXPECT_EQ(bought, 0);
  EXPECT_EQ(Balance(), 20);
  EXPECT_EQ(PlayerPrefs::GetInt("Ferrylvl"), 0);
  // Still 0 because the docked ferry is a visitor: docking alone does not write to the port's
  // save.
  EXPECT_EQ(PlayerPrefs::GetInt("Port 2"), 0);
  EXPECT_EQ(Ferries().size(), 1u);
  EXPECT_FALSE(IsBig(port->dockedFerry.get()));
  EXPECT_TRUE(hud->buyShipPanel->gameObject()->activeSelf());
  EXPECT_FALSE(hud->buyShipPanel->buyButton->interactable());
}

TEST_F(PortFixture, AnUpgradeReplacesTheDockedSmallFerryWithABigOneSavedAsTwo) {
  PortController* port = MakePort("Port 2", ShipSide::UpSide);
  KTMonoBehaviour::Initialize();
  ShipController* small = MakeFerry("SmallFerry", ShipSide::DownSide);
  SailTo(small, 0, 1, 1.0);
  UpgradeShipPanel* panel = hud->upgradeShipPanel.get();
  panel->Price = 100;
  SetBalance(150);
  panel->gameObject()->SetActive(true);
  panel->ActivePort = port;
  EXPECT_EQ(panel->priceText->text(), "100 $");
  EXPECT_TRUE(panel->buyButton->interactable());
  panel->UpgradeShip();

  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("Port 2"), 2);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // No step lies between the upgrade and this count, so the small ferry has to be gone by the time
  // UpgradeShip returns.
  ASSERT_EQ(Ferries().size(), 1u);
  ShipController* big = Ferries()[0];
  EXPECT_TRUE(IsBig(big));
  ExpectNear(Position(big), port->portParkingPos[0].ParkPos->position());
  StepFor(0.1);
  EXPECT_EQ(port->dockedFerry.get(), big);

  // A big ferry is not upgraded again, and nothing is spent for it.
  panel->gameObject()->SetActive(true);
  engine::LogCapture log;
  // The balance of 50 is below the price of 100 as well, so it is the log line that ties the
  // refusal to the missing small ferry.
  panel->UpgradeShip();
  EXPECT_EQ(log.Count("no small ferry"), 1);
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(port->dockedFerry.get(), big);
}

}  // namespace
}  // namespace Gameplay::Testing
