/*
 * Describes the vehicle components, assets and enums to the engine's type registry, pairing text
 * names with enumerators and member pointers. RegisterVehiclesTypes is the one function visible
 * outside; it runs the helpers of the unnamed namespace, one for each group. The text names are
 * plain strings that the compiler does not check against the members, so renaming a member leaves
 * its registered name as it was.
 */
#include "gameplay/vehicles/VehiclesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/LayerMaskField.h"
#include "gameplay/vehicles/Car.h"
#include "gameplay/vehicles/CarColorController.h"
#include "gameplay/vehicles/CarMover.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/CarState.h"
#include "gameplay/vehicles/CarTypes.h"
#include "gameplay/vehicles/CrashController.h"
#include "gameplay/vehicles/Detector.h"
#include "gameplay/vehicles/EmojiController.h"
#include "gameplay/vehicles/EmojiScriptables.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/MoveObjects.h"
#include "gameplay/vehicles/NewPathSystem.h"
#include "gameplay/vehicles/QueueController.h"
#include "gameplay/vehicles/QueueScriptable.h"
#include "gameplay/vehicles/ShipSide.h"
#include "gameplay/vehicles/StackFollow.h"
#include "gameplay/vehicles/WheelRotator.h"

// The ferry classes that car fields point to.
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using Vandrel::Managers::Game::KTMonoBehaviour;

// Nothing ties these lists to the enum definitions at compile time, so a value added to one of the
// enums needs its own entry here to get a name.
void RegisterEnums() {
  RegisterEnum<CarTypes>("CarTypes")
      .Value("Car", CarTypes::Car)
      .Value("Truck", CarTypes::Truck)
      .Value("Tractor", CarTypes::Tractor)
      .Value("LongTruck", CarTypes::LongTruck)
      .Value("Compact", CarTypes::Compact)
      .Value("Harvester", CarTypes::Harvester);
  RegisterEnum<ShipSide>("ShipSide")
      .Value("DownSide", ShipSide::DownSide)
      .Value("UpSide", ShipSide::UpSide);
  RegisterEnum<CarState>("CarState")
      .Value("Moving", CarState::Moving)
      .Value("CanMove", CarState::CanMove)
      .Value("CantMove", CarState::CantMove)
      .Value("Selected", CarState::Selected);
}

void RegisterQueue() {
  RegisterType<CarScriptables, engine::Asset>("CarScriptables")
      .Field("moveSpeed", &CarScriptables::moveSpeed)
      .Field("turnSpeed", &CarScriptables::turnSpeed)
      .Field("SizeX", &CarScriptables::SizeX)
      .Field("SizeZ", &CarScriptables::SizeZ)
      .Field("distanceThreshold", &CarScriptables::distanceThreshold)
      .Field("lineRendererPrefab", &CarScriptables::lineRendererPrefab)
      .Field("carIcon", &CarScriptables::carIcon)
      .Field("carType", &CarScriptables::carType);
  // The text "CarTypes" names a field here, the pool of prefabs, while RegisterEnums uses the same
  // text for an enum; the two are separate entries.
  RegisterType<QueueScriptable, engine::Asset>("QueueScriptable")
      .Field("CarTypes", &QueueScriptable::CarTypes)
      .Field("maxnumberofCar", &QueueScriptable::maxnumberofCar)
      .Field("AddCarList", &QueueScriptable::AddCarList)
      .Field("DeliverCarData", &QueueScriptable::DeliverCarData);
  // The base is KTMonoBehaviour here, not engine::Component directly. SpawnCars is registered as a
  // method under its text name, so that string has to stay in step with whatever refers to it.
  RegisterType<LineController, KTMonoBehaviour>("LineController")
      .Field("queueScriptable", &LineController::queueScriptable)
      .Field("SpawnPos", &LineController::SpawnPos)
      .Field("carPoses", &LineController::carPoses)
      .Field("CarsOnQueue", &LineController::CarsOnQueue)
      .Field("firsttime", &LineController::firsttime)
      .Field("startqueue", &LineController::startqueue)
      .Field("done", &LineController::done)
      .Field("SpawnSide", &LineController::SpawnSide)
      .Method("SpawnCars", &LineController::SpawnCars);
  RegisterType<QueueController, engine::Component>("QueueController");
}

// Layer masks go through the free function LayerMaskField, which takes the type builder as an
// argument. The builder is therefore kept in a variable and the chain is split around those calls.
void RegisterSensors() {
  auto detector = RegisterType<Detector, engine::Component>("Detector");
  detector.Field("rayLength", &Detector::rayLength)
      .Field("rayLengthforward", &Detector::rayLengthforward);
  LayerMaskField(detector, "layerMask", &Detector::layerMask);
  LayerMaskField(detector, "forwardMask", &Detector::forwardMask);
  auto footprint = RegisterType<MoveObjects, engine::Component>("MoveObjects");
  LayerMaskField(footprint, "layerMask", &MoveObjects::layerMask);
  footprint.Field("squaresArray", &MoveObjects::squaresArray)
      .Field("squaresX", &MoveObjects::squaresX)
      .Field("squaresZ", &MoveObjects::squaresZ)
      .Field("cell", &MoveObjects::cell)
      .Check([](const MoveObjects& footprint) {
        // A footprint with an empty squaresArray gets the message; a single square is enough to
        // pass.
        return footprint.squaresArray.empty() ? "a footprint needs at least one square" : "";
      });
}

// onnewpathcreat is the one public member of NewPathSystem without an entry: it is a callback, not
// data. The spellings pionts and piontsForDraw match the members and are part of the registered
// names.
void RegisterRoutes() {
  auto path = RegisterType<NewPathSystem, engine::Component>("NewPathSystem");
  path.Field("behaviour", &NewPathSystem::behaviour)
      .Field("lineRender", &NewPathSystem::lineRender)
      .Field("drawLine", &NewPathSystem::drawLine)
      .Field("lineFollower", &NewPathSystem::lineFollower)
      .Field("pionts", &NewPathSystem::pionts)
      .Field("piontsForDraw", &NewPathSystem::piontsForDraw);
  // Placed between two chains so that the fields are registered in the order the class declares
  // them, with layerMask after piontsForDraw and before lastpos.
  LayerMaskField(path, "layerMask", &NewPathSystem::layerMask);
  path.Field("lastpos", &NewPathSystem::lastpos)
      .Field("firstpos", &NewPathSystem::firstpos)
      .Field("finalpos", &NewPathSystem::finalpos);
  // wayPoints, currentPoint and carState belong together: WheelRotator reads the three to pick the
  // point it looks at, with currentPoint as an index into wayPoints. "LineController" is a field
  // name here, although a type is registered under the same text.
  RegisterType<LineFollower, engine::Component>("LineFollower")
      .Field("carData", &LineFollower::carData)
      .Field("lineToFollow", &LineFollower::lineToFollow)
      .Field("justOnce", &LineFollower::justOnce)
      .Field("iterations", &LineFollower::iterations)
      .Field("wayPoints", &LineFollower::wayPoints)
      .Field("currentPoint", &LineFollower::currentPoint)
      .Field("endPointReached", &LineFollower::endPointReached)
      .Field("forwardDetector", &LineFollower::forwardDetector)
      .Field("carState", &LineFollower::carState)
      .Field("LineController", &LineFollower::LineController)
      .Field("HaloMover", &LineFollower::HaloMover)
      .Field("firstpos", &LineFollower::firstpos)
      .Field("finished", &LineFollower::finished)
      .Field("snappedalready", &LineFollower::snappedalready)
      .Field("SmokeFX", &LineFollower::SmokeFX)
      .Field("spawnSide", &LineFollower::spawnSide)
      .Field("mainCollider", &LineFollower::mainCollider)
      .Field("crashCollider", &LineFollower::crashCollider)
      .Field("movingWithTween", &LineFollower::movingWithTween)
      .Field("shipdetector", &LineFollower::shipdetector)
      .Field("ship", &LineFollower::ship)
      .Field("TireFX", &LineFollower::TireFX);
}

void RegisterReactions() {
  RegisterType<CarMover, engine::Component>("CarMover").Field("ActiveShip", &CarMover::ActiveShip);
  RegisterType<CrashController, engine::Component>("CrashController")
      .Field("carController", &CrashController::carController)
      .Field("anim", &CrashController::anim)
      .Field("crashFX", &CrashController::crashFX);
  RegisterType<EmojiController, engine::Component>("EmojiController")
      .Field("emojiPos", &EmojiController::emojiPos);
  RegisterType<EmojiScriptables, engine::Asset>("EmojiScriptables")
      .Field("AngryEmoji", &EmojiScriptables::AngryEmoji)
      .Field("HappyEmoji", &EmojiScriptables::HappyEmoji);
  RegisterType<CarColorController, engine::Component>("CarColorController")
      .Field("meshRenderer", &CarColorController::meshRenderer)
      .Field("mats", &CarColorController::mats)
      .Field("changeIndex", &CarColorController::changeIndex);
  // The remembered child and its version stay unregistered: they are a private cache that starts
  // at zero.
  RegisterType<WheelRotator, engine::Component>("WheelRotator")
      .Field("lineFollower", &WheelRotator::lineFollower);
  RegisterType<StackFollow, engine::Component>("StackFollow")
      .Field("stackpos", &StackFollow::stackpos);
}

}  // namespace

// Enums come first, ahead of types with fields that hold them, such as LineFollower::carState.
void RegisterVehiclesTypes() {
  RegisterEnums();
  RegisterQueue();
  RegisterSensors();
  // The sensor lists are private to their components, which let this function describe them.
  RegisterType<ForwardDetectors, engine::Component>("ForwardDetectors")
      .Field("forwardDetectors", &ForwardDetectors::forwardDetectors);
  // Access granted to one function does not extend to the functions it calls, so moving these two
  // registrations into a helper above would stop them compiling.
  RegisterType<Car, engine::Component>("Car").Field("detectors", &Car::detectors);
  RegisterRoutes();
  RegisterReactions();
}
