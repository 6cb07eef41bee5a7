#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LiveGame.h"
#include "engine/core/Handle.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/UpgradeItemData.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/CrashController.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector3;

// The deck's cells by column, left to right, each column ordered from the water's side to
// the quay's.
struct Deck {
  std::vector<std::vector<Grid*>> columns;
  float nearRowZ = 0;  // the row next to the quay

  Deck(const ShipController& ferry, ShipSide side) {
    std::map<long, std::vector<Grid*>> byColumn;
    for (const auto& cell : ferry.GetComponent<GridHolder>()->gridHolder) {
      byColumn[std::lround(cell->transform()->position().x)].push_back(cell.get());
    }
    const bool up = side == ShipSide::UpSide;  // the top bank's water lies toward -z
    for (auto& [x, cells] : byColumn) {
      std::sort(cells.begin(), cells.end(), [up](Grid* a, Grid* b) {
        const float za = a->transform()->position().z;
        const float zb = b->transform()->position().z;
        return up ? za < zb : za > zb;
      });
      columns.push_back(cells);
    }
    nearRowZ = columns[0].back()->transform()->position().z;
  }

  // Where a player parks a car of `width` by `length` cells: on the first free row from the
  // water's side of the first columns that have that many free rows from there to the quay,
  // so the car drives in over free cells only. Returns the cell of the car's origin, whose
  // footprint runs toward the quay and toward the car's right (+x on the bottom bank, -x on
  // the top bank); nullptr when it fits nowhere.
  Grid* PlaceFor(int width, int length, ShipSide side) const {
    const int right = side == ShipSide::UpSide ? -1 : 1;
    const int count = static_cast<int>(columns.size());
    for (int first = 0; first < count; ++first) {
      const int last = first + right * (width - 1);
      if (last < 0 || last >= count) continue;
      size_t row = 0;  // the first row free of parked cars in each of the columns
      for (int c = first; c != last + right; c += right) row = std::max(row, Filled(columns[c]));
      bool fits = row + length <= columns[first].size();
      for (int c = first; fits && c != last + right; c += right) {
        fits = std::none_of(columns[c].begin() + row, columns[c].end(),
                            [](Grid* cell) { return cell->isFilled(); });
      }
      if (fits) return columns[first][row];
    }
    return nullptr;
  }
  // The cells filled from the water's side.
  static size_t Filled(const std::vector<Grid*>& column) {
    size_t filled = 0;
    while (filled < column.size() && column[filled]->isFilled()) ++filled;
    return filled;
  }
};

// The road of the game's cars as a player plays it, from a fresh start: a ferry zoomed onto
// and loaded with every waiting car that still fits, sailed across and unloaded, then loaded
// on the other bank and sailed back, until the deliveries bring a new car type into the lines.
class RoadTest : public e2e::LiveGame {
 protected:
  RoadTest() {
    StartGame();
    world.StepSeconds(1.0);
    progress = world.FindObjectOfType<DeliveryController>(true);
  }

  int Balance() { return Hub()->currencyManager->currencies[0].currencyAmount; }
  // The port a ferry lies at, and the one across the water from it.
  static std::string Here(const ShipController& ferry) {
    return ferry.ShipSide == ShipSide::UpSide ? "Port 2" : "Port 1";
  }
  static std::string There(const ShipController& ferry) {
    return ferry.ShipSide == ShipSide::UpSide ? "Port 1" : "Port 2";
  }

  void ZoomOnto(ShipController* ferry) {
    ASSERT_TRUE(StepUntil([&] { return ferry->PopUp->activeInHierarchy(); }, 5.0))
        << "the docked ferry's zoom control shows on the map";
    TapControl(*ferry->PopUp->transform()->Find("Zoom")->gameObject());
    world.StepSeconds(1.0);
    ASSERT_TRUE(Game()->ZoomInState);
    ASSERT_EQ(Game()->ActiveShip.get(), ferry->gameObject());
  }

  // Presses on a waiting car and drags its route out of the line, over the quay to the deck's
  // edge in front of the cell and up to the cell, where it lifts. The car drives where the
  // finger went, so the finger keeps close to the cell's centre line: then the body, which
  // spans the car's columns, passes clear of the cars parked beside them. The finger lifts
  // just left of the centre for an even-width car, where the route's end does not shift
  // half a width, so the car's origin ends on that cell.
  void RouteOnto(LineFollower* car, const Grid& cell, float nearRowZ) {
    const Vector3 spot = cell.transform()->position();
    const float out = car->spawnSide == ShipSide::UpSide ? -1.0f : 1.0f;  // toward the water
    const float finger = car->carData->SizeX % 2 == 0 ? -0.05f : 0.05f;
    const Vector3 from = car->mainCollider[0]->bounds().center;
    const Vector3 quay = car->transform()->position();
    Drag({from, Vector3(quay.x + finger, 0, quay.z + out * 1.0f),
          Vector3(spot.x + finger, 0, nearRowZ - out * 1.0f), Vector3(spot.x + finger, 0, spot.z)});
  }

  // Routes the head car of the ferry's line onto the deck until it fits nowhere, then goes
  // back to the map: by itself when the deck is full, else through the zoom-out button.
  // Returns the cars parked.
  std::vector<engine::Handle<engine::GameObject>> Load(ShipController* ferry) {
    LineController* line = Line("Line " + Here(*ferry));
    const Deck deck(*ferry, ferry->ShipSide);
    const GridHolder* cells = ferry->GetComponent<GridHolder>();
    std::vector<engine::Handle<engine::GameObject>> parked;
    while (!cells->isFull()) {
      LineFollower* car = HeadCar(line);
      if (!car) {
        ADD_FAILURE() << "no car comes to the head of " << line->name();
        return parked;
      }
      Grid* cell = deck.PlaceFor(car->carData->SizeX, car->carData->SizeZ, ferry->ShipSide);
      if (!cell) break;
      RouteOnto(car, *cell, deck.nearRowZ);
      if (!StepUntil([&] { return car->snappedalready; }, 6.0)) {
        ADD_FAILURE() << car->name() << " did not park on "
                      << cell->transform()->position().ToString() << " but stands at "
                      << car->transform()->position().ToString();
        return parked;
      }
      EXPECT_TRUE(cell->isFilled());
      parked.emplace_back(car->gameObject());
    }
    EXPECT_EQ(ferry->Vehicles.size(), parked.size()) << "every parked car is listed aboard";
    if (cells->isFull()) {
      EXPECT_TRUE(StepUntil([&] { return !Game()->ZoomInState; }, 3.0))
          << "a full deck sends the view back to the map";
    } else {
      EXPECT_TRUE(Hud()->ZoomOutButton->activeInHierarchy());
      TapControl(*Hud()->ZoomOutButton);
    }
    world.StepSeconds(1.5);
    EXPECT_FALSE(Game()->ZoomInState);
    EXPECT_EQ(LiveCamera(), 1) << "the map";
    return parked;
  }

  // Drags the ferry's route from its deck's water end straight across to the other bank.
  void Sail(ShipController* ferry) {
    const float out = ferry->ShipSide == ShipSide::UpSide ? -1.0f : 1.0f;
    // Between the deck's last two columns, so the finger presses the ferry, not a car.
    const Vector3 from = ferry->transform()->position() + Vector3(1.5f, 0.5f, out * 1.2f);
    Drag({from, Vector3(from.x, -0.7f, out * 9.0f)}, 30);
    ASSERT_TRUE(ferry->GetComponent<ShipFollower>()->lineToFollow) << "the drag drew a route";
  }

  // What a player sees of the wallet and the deliveries, frame by frame: coins come 10 at a
  // time, the only spending is the delivery item's next level at its price, and "Delivery"
  // counts up one car at a time, starting again at each reached target.
  struct Watch {
    RoadTest& test;
    int balance = test.Balance();
    int delivery = PlayerPrefs::GetInt("Delivery");
    int level = test.progress->DeliveryData->currentLevel;
    int price = test.progress->DeliveryData->CurrentPrice();
    int earned = 0;
    int delivered = 0;

    void Look() {
      const int now = test.Balance();
      const int nowLevel = test.progress->DeliveryData->currentLevel;
      if (now > balance) {
        EXPECT_EQ(now - balance, 10) << "one car's pay at a time";
        earned += now - balance;
      } else if (now < balance) {
        EXPECT_EQ(balance - now, price) << "spent on the delivery item only";
        EXPECT_EQ(nowLevel, level + 1);
      }
      const int count = PlayerPrefs::GetInt("Delivery");
      if (count != delivery) {
        EXPECT_TRUE(count == delivery + 1 || count == 0) << delivery << " then " << count;
        ++delivered;
      }
      balance = now;
      delivery = count;
      level = nowLevel;
      price = test.progress->DeliveryData->CurrentPrice();
    }
  };

  // One trip: zoom onto the ferry, load it from its port's line, sail it across and watch it
  // unload at the far port. Checks the pay, the deliveries and the crossing it counts.
  void Trip(ShipController* ferry) {
    const std::string to = There(*ferry);
    ASSERT_EQ(Port(Here(*ferry))->dockedFerry.get(), ferry);
    ZoomOnto(ferry);
    if (HasFatalFailure()) return;
    const auto cars = Load(ferry);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(cars.empty());
    const int crossings = PlayerPrefs::GetInt("FerryDelever");
    const ShipSide side = ferry->ShipSide;
    Watch watch{*this};
    Sail(ferry);
    if (HasFatalFailure()) return;
    const int pay = 10 * static_cast<int>(cars.size());
    std::vector<Vector3> lastSeen(cars.size());
    bool crashed = false;
    const auto allPaid = [&] {
      watch.Look();
      for (CrashController* car : world.FindObjectsOfType<CrashController>()) {
        crashed = crashed || car->returnPending();
      }
      bool gone = true;
      for (size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i]) continue;
        lastSeen[i] = cars[i]->transform()->position();
        gone = false;
      }
      return gone && watch.earned >= pay;
    };
    ASSERT_TRUE(StepUntil(allPaid, 20.0))
        << "every car drove off the ferry and is gone, and was paid for: " << watch.earned;
    EXPECT_EQ(Port(to)->dockedFerry.get(), ferry) << "docked at " << to;
    EXPECT_FALSE(crashed) << "the leaving cars drive past the far port's line, touching none";
    const Vector3 exit = Port(to)->PortExit->position();
    for (const Vector3& last : lastSeen) {
      EXPECT_LT(Vector3::Distance(last, exit), 0.5f)
          << "drove off to the exit: " << last.ToString();
    }
    EXPECT_NE(ferry->ShipSide, side) << "unloaded: its side flipped";
    EXPECT_EQ(FilledCells(*ferry), 0);
    EXPECT_EQ(watch.earned, pay) << "10 for each car";
    EXPECT_EQ(watch.delivered, static_cast<int>(cars.size())) << "one delivery for each car";
    EXPECT_EQ(PlayerPrefs::GetInt("FerryDelever"), crossings + 1);
    world.StepSeconds(2.5);  // the map and the zoom controls are back
    EXPECT_EQ(LiveCamera(), 1);
  }

  // Whether a car of the type waits in any line.
  bool Waiting(CarTypes type) {
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      for (const auto& car : line->CarsOnQueue) {
        if (car && car->GetComponent<LineFollower>()->carData->carType == type) return true;
      }
    }
    return false;
  }

  DeliveryController* progress = nullptr;
};

TEST_F(RoadTest, LoadedFerriesDeliverBackAndForthUntilTheTruckJoinsTheLines) {
  ShipController* ferry = Port("Port 1")->dockedFerry.get();
  ASSERT_NE(ferry, nullptr) << "the first port berths its small ferry";
  ASSERT_TRUE(progress && progress->queueScriptable && progress->DeliveryData);
  const auto& pool = progress->queueScriptable->CarTypes;
  const size_t startingTypes = pool.size();

  Trip(ferry);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PlayerPrefs::GetInt("FerryDelever"), 1);
  EXPECT_EQ(ferry->ShipSide, ShipSide::UpSide);

  // Back and forth until the deliveries reach a target the balance pays for.
  for (int trip = 1; pool.size() == startingTypes; ++trip) {
    ASSERT_LT(trip, 6) << "the deliveries never bring a new car type";
    Trip(ferry);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_GT(pool.size(), startingTypes);
  EXPECT_EQ(pool[startingTypes]->path(), "templates/cars/Truck.template.json");
  EXPECT_GE(PlayerPrefs::GetInt("Deliverlvl"), 1) << "the delivery item's next level is bought";
  EXPECT_TRUE(StepUntil([&] { return Hud()->NewCarPanel->activeInHierarchy(); }, 4.0))
      << "the new-car panel shows";
  TapControl(*Hud()->NewCarPanel);
  EXPECT_FALSE(Hud()->NewCarPanel->activeInHierarchy()) << "a tap closes it";

  // The lines draw the new type as cars leave them: keep delivering until a truck waits.
  for (int trip = 0; !Waiting(CarTypes::Truck); ++trip) {
    ASSERT_LT(trip, 4) << "no truck joins the lines";
    Trip(ferry);
    ASSERT_FALSE(HasFatalFailure());
  }
}

}  // namespace
