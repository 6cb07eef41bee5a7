/*
 * Gives the ferry game's enums, components and assets their registered names, tying each string to
 * a C++ member or method. The public function at the bottom runs four file-local helpers, one per
 * area: ferries, routes, ports, deliveries. A helper names a type and its base class, then chains
 * its fields and methods onto the builder it gets back. The strings are separate from the C++
 * identifiers, so renaming a member does not rename its entry. Members left out, such as
 * LineDrawer's tween handles, have no entry under any name here.
 */
#include "gameplay/ferries/FerriesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/LayerMaskField.h"
#include "gameplay/ferries/BuyPanel.h"
#include "gameplay/ferries/BuyShipPanel.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/ferries/FerryUpgrade.h"
#include "gameplay/ferries/FleetController.h"
#include "gameplay/ferries/FleetScriptable.h"
#include "gameplay/ferries/Indicatorcontroller.h"
#include "gameplay/ferries/LineDrawer.h"
#include "gameplay/ferries/ParkSizes.h"
#include "gameplay/ferries/PortButton.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/PortsControl.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipDrawer.h"
#include "gameplay/ferries/ShipFocus.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/ferries/ShipStates.h"
#include "gameplay/ferries/UpgradeShipPanel.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using Vandrel::Managers::Game::KTMonoBehaviour;

void RegisterFerries() {
  RegisterEnum<ShipStates>("ShipStates")
      .Value("Moving", ShipStates::Moving)
      .Value("CanMove", ShipStates::CanMove)
      .Value("CantMove", ShipStates::CantMove)
      .Value("InPort", ShipStates::InPort);
  // PortController compares these values to find a docking slot: a ferry of s5x3 parks in the
  // first slot marked s5x3 that has a ParkPos.
  RegisterEnum<ParkSizes>("ParkSizes")
      .Value("s9x5", ParkSizes::s9x5)
      .Value("s5x3", ParkSizes::s5x3);
  // When a ferry has a ShipData, its parkSizes decides the docking slot; the controller's own
  // ShipSize counts only without one.
  RegisterType<ShipData, engine::Asset>("ShipData")
      .Field("lrprefab", &ShipData::lrprefab)
      .Field("moveSpeed", &ShipData::moveSpeed)
      .Field("turnSpeed", &ShipData::turnSpeed)
      .Field("parkSizes", &ShipData::parkSizes);
  // The string "ShipStates" is used twice, above for the enum and here for the field that holds
  // one of its values. The activePort that PortController sets on docking has no entry here;
  // assignedPort is a different member.
  RegisterType<ShipController, engine::Component>("ShipController")
      .Field("shipData", &ShipController::shipData)
      .Field("ShipStates", &ShipController::ShipStates)
      .Field("Vehicles", &ShipController::Vehicles)
      .Field("PopUp", &ShipController::PopUp)
      .Field("ShipSide", &ShipController::ShipSide)
      .Field("Indicator", &ShipController::Indicator)
      .Field("assignedPort", &ShipController::assignedPort)
      .Field("Upgrade", &ShipController::Upgrade)
      .Field("UpgradeDownSide", &ShipController::UpgradeDownSide)
      .Field("ShipSize", &ShipController::ShipSize)
      .Field("Gate", &ShipController::Gate)
      .Field("Gate2", &ShipController::Gate2)
      .Field("cd", &ShipController::cd)
      .Field("maxcars", &ShipController::maxcars)
      .Method("OpenPanel", &ShipController::OpenPanel)
      .Method("OpenGates", &ShipController::OpenGates)
      .Method("CloseGates", &ShipController::CloseGates);
  RegisterType<ShipFocus, engine::Component>("ShipFocus")
      .Field("camindexBottom", &ShipFocus::camindexBottom)
      .Field("camindexTop", &ShipFocus::camindexTop)
      .Method("TriggerCam", &ShipFocus::TriggerCam);
}

void RegisterFerryRoutes() {
  // The builder is kept in a variable because LayerMaskField is a free function that takes it as
  // an argument, so the mask cannot be added within the Field chain.
  auto drawer = RegisterType<ShipDrawer, engine::Component>("ShipDrawer");
  drawer.Field("behaviour", &ShipDrawer::behaviour)
      .Field("pionts", &ShipDrawer::pionts)
      .Field("piontsForDraw", &ShipDrawer::piontsForDraw)
      .Field("distanceThreshold", &ShipDrawer::distanceThreshold);
  LayerMaskField(drawer, "layerMask", &ShipDrawer::layerMask);
  // Part of this is progress rather than set-up: a port sets endPointReached itself to stop a
  // ferry that is following its route.
  RegisterType<ShipFollower, engine::Component>("ShipFollower")
      .Field("shipData", &ShipFollower::shipData)
      .Field("justOnce", &ShipFollower::justOnce)
      .Field("completed", &ShipFollower::completed)
      .Field("iterations", &ShipFollower::iterations)
      .Field("wayPoints", &ShipFollower::wayPoints)
      .Field("endPointReached", &ShipFollower::endPointReached)
      .Field("clicked", &ShipFollower::clicked)
      .Field("carState", &ShipFollower::carState)
      .Field("Ship", &ShipFollower::Ship)
      .Field("touchStartedOnPlayer", &ShipFollower::touchStartedOnPlayer)
      .Field("Bubbles", &ShipFollower::Bubbles)
      .Field("i", &ShipFollower::i);
  // LineDrawer::Start overwrites idnumber, wayIndex and touchStartedOnPlayer, so values given to
  // these three do not last. The two distances do matter: distanceray is the pointer ray's length
  // and defaults to 0, and with distanceThreshold at 0 no marker counts as too close to the last.
  auto router = RegisterType<LineDrawer, engine::Component>("LineDrawer");
  router.Field("lrprefab", &LineDrawer::lrprefab)
      .Field("currentWayPoint", &LineDrawer::currentWayPoint)
      .Field("wayIndex", &LineDrawer::wayIndex)
      .Field("touchStartedOnPlayer", &LineDrawer::touchStartedOnPlayer)
      .Field("wayPoints", &LineDrawer::wayPoints)
      .Field("wayPoint", &LineDrawer::wayPoint)
      .Field("clicked", &LineDrawer::clicked)
      .Field("idnumber", &LineDrawer::idnumber)
      .Field("distanceThreshold", &LineDrawer::distanceThreshold)
      .Field("distanceray", &LineDrawer::distanceray)
      .Field("Ship", &LineDrawer::Ship);
  LayerMaskField(router, "layerMask", &LineDrawer::layerMask);
}

void RegisterPorts() {
  // A plain nested struct, so it is registered without a base class. PortController's
  // portParkingPos is a list of these, and its order matters: spawning takes slot 0 for the big
  // ferry and slot 1 for the small one, whatever their ParkSizes, while docking searches by size.
  // With a single slot in the list, index 1 is out of range and a small ferry cannot spawn.
  RegisterType<PortController::PortParkingPos>("PortParkingPos")
      .Field("ParkPos", &PortController::PortParkingPos::ParkPos)
      .Field("ParkSizes", &PortController::PortParkingPos::ParkSizes);
  // BuyShipButton and the two ferry templates may be left empty: the port tests each before use,
  // and without templates it only receives ferries. isFull follows docking and leaving, so a value
  // set here is soon replaced.
  RegisterType<PortController, KTMonoBehaviour>("PortController")
      .Field("isFull", &PortController::isFull)
      .Field("portSide", &PortController::portSide)
      .Field("portParkingPos", &PortController::portParkingPos)
      .Field("PortWayOut", &PortController::PortWayOut)
      .Field("PortExit", &PortController::PortExit)
      .Field("FullPositions", &PortController::FullPositions)
      .Field("BuyShipButton", &PortController::BuyShipButton)
      .Field("SmallFerry", &PortController::SmallFerry)
      .Field("BigFerry", &PortController::BigFerry);
  // The order of Ports is part of the data: a BuyShip event carries an index into this list, so
  // reordering it sends bought ferries to other ports.
  RegisterType<FleetController, engine::Component>("FleetController")
      .Field("Ports", &FleetController::Ports)
      .Method("OpenShipPanel", &FleetController::OpenShipPanel);
  // ActivePort is replaced by FleetController::OpenShipPanel whenever it opens the panel.
  RegisterType<BuyShipPanel, engine::Component>("BuyShipPanel")
      .Field("Index", &BuyShipPanel::Index)
      .Field("shipBuyData", &BuyShipPanel::shipBuyData)
      .Field("priceText", &BuyShipPanel::priceText)
      .Field("buyButton", &BuyShipPanel::buyButton)
      .Field("ActivePort", &BuyShipPanel::ActivePort)
      .Method("BuyShip", &BuyShipPanel::BuyShip);
  RegisterType<UpgradeShipPanel, engine::Component>("UpgradeShipPanel")
      .Field("Price", &UpgradeShipPanel::Price)
      .Field("priceText", &UpgradeShipPanel::priceText)
      .Field("buyButton", &UpgradeShipPanel::buyButton)
      .Field("ActivePort", &UpgradeShipPanel::ActivePort)
      .Method("UpgradeShip", &UpgradeShipPanel::UpgradeShip);
  // It has no members to list, so the name and the base class are the whole entry; the same goes
  // for FleetScriptable below.
  RegisterType<FerryUpgrade, engine::Component>("FerryUpgrade");
  RegisterType<FleetScriptable, engine::Asset>("FleetScriptable");
  // PortIndex selects the saved purchase and the unlock events this button answers to. OpenPort
  // does not read it but takes the number as its argument, so a control calling it has to pass the
  // same port number.
  RegisterType<PortButton, KTMonoBehaviour>("PortButton")
      .Field("PortIndex", &PortButton::PortIndex)
      .Field("portsToUnlock", &PortButton::portsToUnlock)
      .Method("OpenPort", &PortButton::OpenPort);
  RegisterType<PortsControl, engine::Component>("PortsControl")
      .Field("portUpgrade", &PortsControl::portUpgrade)
      .Field("portButtons", &PortsControl::portButtons);
  RegisterType<BuyPanel, engine::Component>("BuyPanel")
      .Field("Index", &BuyPanel::Index)
      .Field("portData", &BuyPanel::portData)
      .Field("priceText", &BuyPanel::priceText)
      .Field("buyButton", &BuyPanel::buyButton)
      .Method("Unlock", &BuyPanel::Unlock);
}

void RegisterDeliveries() {
  // No method is registered: deliveries arrive through the CarDelivered handler and the debug key.
  // The counter is set again from the saved count at scene load.
  RegisterType<DeliveryController, KTMonoBehaviour>("DeliveryController")
      .Field("DeliveryData", &DeliveryController::DeliveryData)
      .Field("counter", &DeliveryController::counter)
      .Field("deliverySlider", &DeliveryController::deliverySlider)
      .Field("punchIcon", &DeliveryController::punchIcon)
      .Field("info", &DeliveryController::info)
      .Field("queueScriptable", &DeliveryController::queueScriptable)
      .Field("Icon", &DeliveryController::Icon);
  // OnEnable replaces pos when both the camera system and shipController are there; otherwise the
  // value given here stays and is what the indicator looks at.
  RegisterType<Indicatorcontroller, engine::Component>("Indicatorcontroller")
      .Field("shipController", &Indicatorcontroller::shipController)
      .Field("pos", &Indicatorcontroller::pos);
}

}  // namespace

// The enums go in with the first helper, ahead of the types whose fields use them, such as
// ShipData and PortParkingPos.
void RegisterFerriesTypes() {
  RegisterFerries();
  RegisterFerryRoutes();
  RegisterPorts();
  RegisterDeliveries();
}
