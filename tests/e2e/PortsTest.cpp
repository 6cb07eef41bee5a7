#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ActiveButtons.h"
#include "app/StateDump.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/BuyPanel.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/ferries/FleetController.h"
#include "gameplay/ferries/PortButton.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/PortsControl.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

using engine::PlayerPrefs;
using Vandrel::Managers::MainManager;

// The real game booted in this process in the 540 x 960 window, with fresh in-memory saved
// preferences and the debug keys on; input goes through the engine's input queue. Screen
// positions count from the bottom left, in the window's pixels (the HUD's at half size).
class PortsTest : public ::testing::Test {
 protected:
  PortsTest() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
    engine::DebugMode::Set(true);
  }
  ~PortsTest() override {
    engine::DebugMode::Set(false);
    engine::PlayerPrefs::Uninstall();
  }

  void Boot() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
    world.StepFrames(180);
    ASSERT_TRUE(log.Contains("Initalized Level: Level1(Clone)"));
    hub = MainManager::Instance();
    ASSERT_TRUE(hub && hub->gameManager && hub->currencyManager);
  }

  void Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }

  // Taps the middle of an active button, wherever it is drawn (the map's panels too).
  void TapButton(const std::string& name) {
    engine::Vector2 at;
    std::string why;
    ASSERT_TRUE(app::FindActiveButton(world, name, at, why)) << why;
    Tap(at);
  }

  void Press(const std::string& key) {
    engine::Input::QueueKeyDown(key);
    world.Step();
    engine::Input::QueueKeyUp(key);
    world.Step();
  }

  // The level's ports ("Port 1" ..) and purchasable ports' buttons ("Open Port 3" ..), by name.
  template <class T>
  T* Named(const std::string& name) const {
    for (T* found : world.FindObjectsOfType<T>(true)) {
      if (found->name() == name) return found;
    }
    return nullptr;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (int port = 3; port <= 6; ++port) {
      const std::string name = "Open Port " + std::to_string(port);
      auto* button = Named<PortButton>(name);
      if (button && button->gameObject()->activeInHierarchy()) shown.push_back(name);
    }
    return shown;
  }

  bool Open(const std::string& port) const {
    auto* found = Named<PortController>(port);
    return found && found->gameObject()->activeInHierarchy();
  }

  int Balance() const { return hub->currencyManager->currencies[0].currencyAmount; }

  engine::World world;
  engine::LogCapture log;
  MainManager* hub = nullptr;
};

TEST_F(PortsTest, ANewGameOpensTheFirstTwoPortsOffersTheThirdAndCountsDeliveries) {
  Boot();
  EXPECT_EQ(PlayerPrefs::GetInt("Port 1"), 1);
  EXPECT_TRUE(Open("Port 1"));
  EXPECT_TRUE(Open("Port 2"));
  for (const char* closed : {"Port 3", "Port 4", "Port 5", "Port 6"}) EXPECT_FALSE(Open(closed));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Open Port 3"});
  const std::string dumpFile = ::testing::TempDir() + "ports-dump.json";
  std::string why;
  ASSERT_TRUE(app::WriteStateDump(world, dumpFile, why)) << why;
  const nlohmann::json dump = nlohmann::json::parse(std::ifstream(dumpFile));
  std::map<std::string, std::pair<std::string, bool>> ports;
  for (const auto& port : dump["ports"]) ports[port["name"]] = {port["side"], port["open"]};
  EXPECT_EQ(ports,
            (std::map<std::string, std::pair<std::string, bool>>{{"Port 1", {"DownSide", true}},
                                                                 {"Port 2", {"UpSide", true}},
                                                                 {"Port 3", {"DownSide", false}},
                                                                 {"Port 4", {"UpSide", false}},
                                                                 {"Port 5", {"DownSide", false}},
                                                                 {"Port 6", {"UpSide", false}}}));

  auto* deliveries = world.FindObjectOfType<DeliveryController>(true);
  ASSERT_NE(deliveries, nullptr);
  EXPECT_EQ(deliveries->info->text(), "Deliver <color=#FF7800> 5</color> More Cars");
  Tap({270, 480});  // the first touch starts the level
  Press("b");
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 1);
  EXPECT_EQ(deliveries->info->text(), "Deliver <color=#FF7800> 4</color> More Cars");
}

TEST_F(PortsTest, FiveDeliveriesUnlockTheTruckWithItsIconAndTheNewCarPanelClosesOnATap) {
  Boot();
  Tap({270, 480});
  Press("a");
  for (int i = 0; i < 5; ++i) Press("b");
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 0);
  EXPECT_EQ(Balance(), 50);  // the first unlock's price
  auto* deliveries = world.FindObjectOfType<DeliveryController>(true);
  ASSERT_TRUE(deliveries && deliveries->queueScriptable);
  const auto& pool = deliveries->queueScriptable->CarTypes;
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool.back()->path(), "templates/cars/Truck.template.json");
  EXPECT_EQ(deliveries->info->text(), "Deliver <color=#FF7800> 7</color> More Cars");
  ASSERT_TRUE(deliveries->Icon->sprite());

  auto* hud = hub->menuManager->GamePanel();
  world.StepFrames(240);  // past the 3.5 s at 60 frames a second
  ASSERT_TRUE(hud->NewCarPanel->activeInHierarchy());
  TapButton("NewCarPanel");
  EXPECT_FALSE(hud->NewCarPanel->activeInHierarchy());
}

TEST_F(PortsTest, CoinsFromKeyABuyAPortThroughItsPanelAndItStaysOpenAfterARestart) {
  Boot();
  Tap({270, 480});
  for (int i = 0; i < 3; ++i) Press("a");
  ASSERT_EQ(Balance(), 300);

  TapButton("Open Port 3");  // the port's button on the map
  auto* panel = Named<BuyPanel>("BuyPort0");
  ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->priceText->text(), "200 $");
  Tap({270, 440});  // the panel's buy button
  EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("PortLevel0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PortLevel"), 1);
  EXPECT_TRUE(Open("Port 3"));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Open Port 4"});

  Tap({47, 900});  // settings
  world.StepFrames(30);
  Tap({270, 350});  // restart
  world.StepFrames(240);
  ASSERT_EQ(log.Count("Initalized Level: Level1(Clone)"), 2);
  EXPECT_TRUE(Open("Port 3"));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Open Port 4"});
  EXPECT_EQ(Balance(), 100);
}

// What the level's ports are made of: the fleet knows them in name order; each port's volume
// holds one slot per ferry size and its waiting spots, its way-out and exit lie up its own
// bank; the map offers the purchasable ports in number order, each opening a port, and the
// HUD's purchase panel of each number sells that number.
TEST_F(PortsTest, EveryPortHasItsSlotsAndSpotsInsideItsVolumeAndEveryPurchaseItsPanel) {
  Boot();
  auto* fleet = world.FindObjectOfType<FleetController>(true);
  ASSERT_TRUE(fleet);
  ASSERT_EQ(fleet->Ports.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    PortController* port = fleet->Ports[i].get();
    ASSERT_TRUE(port);
    EXPECT_EQ(port->name(), "Port " + std::to_string(i + 1));
    SCOPED_TRACE(port->name());
    auto* volume = port->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(volume && volume->isTrigger);
    const engine::Bounds box = volume->bounds();
    int big = 0, small = 0;
    for (const auto& slot : port->portParkingPos) {
      ASSERT_TRUE(slot.ParkPos);
      EXPECT_TRUE(box.Contains(slot.ParkPos->position()));
      (slot.ParkSizes == ParkSizes::s9x5 ? big : small) += 1;
    }
    EXPECT_EQ(big, 1);
    EXPECT_EQ(small, 1);
    ASSERT_FALSE(port->FullPositions.empty());
    for (const auto& spot : port->FullPositions)
      EXPECT_TRUE(spot && box.Contains(spot->position()));
    const float away = port->portSide == ShipSide::UpSide ? 1.0f : -1.0f;
    ASSERT_TRUE(port->PortWayOut && port->PortExit);
    const float bankEdge = away > 0 ? box.max().z : box.min().z;  // the volume's quay side
    EXPECT_GT(away * port->PortWayOut->position().z, away * bankEdge);
    // Unloaded cars leave along the waterfront: the exit lies no nearer the water than the
    // way-out, beside the port's line.
    EXPECT_GE(away * port->PortExit->position().z, away * port->PortWayOut->position().z);
    EXPECT_GE(std::abs(port->PortExit->position().x - port->transform()->position().x), 3.0f);
    EXPECT_TRUE(port->BuyShipButton);
  }

  auto* offer = world.FindObjectOfType<PortsControl>(true);
  ASSERT_TRUE(offer && offer->portUpgrade);
  auto* hud = hub->menuManager->GamePanel();
  ASSERT_EQ(hud->ShipBuyPanel.size(), offer->portButtons.size());
  for (std::size_t i = 0; i < offer->portButtons.size(); ++i) {
    PortButton* button = offer->portButtons[i].get();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->PortIndex, static_cast<int>(i));
    const bool opensAPort = std::any_of(
        button->portsToUnlock.begin(), button->portsToUnlock.end(), [](const auto& object) {
          return object && object->template GetComponent<PortController>();
        });
    EXPECT_TRUE(opensAPort) << button->name();
    auto* panel = hud->ShipBuyPanel[i] ? hud->ShipBuyPanel[i]->GetComponent<BuyPanel>() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Index, static_cast<int>(i));
    EXPECT_EQ(panel->portData.get(), offer->portUpgrade.get());
  }
}

}  // namespace
