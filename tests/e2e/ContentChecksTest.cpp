#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/PoolID.h"
#include "framework/services/ScriptablePooling.h"
#include "gameplay/GameTypes.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipFocus.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/CarColorController.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/CrashController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"
#include "gameplay/vehicles/StackFollow.h"
#include "gameplay/vehicles/WheelRotator.h"

namespace {

// The small deck's cells across and along: every starting car type must fit on it.
constexpr int kSmallDeckAcross = 5;
constexpr int kSmallDeckAlong = 3;

// Checks over the game's own content, read as authored: they hold for whatever templates and
// data the game ships, so each new ferry, port or item is checked as it is added.
class ContentChecksTest : public ::testing::Test {
 protected:
  ContentChecksTest() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  }

  // Every template of the game, loaded.
  std::vector<engine::Prefab*> Templates() {
    std::vector<engine::Prefab*> templates;
    for (const std::string& file : engine::ContentCheck::JsonFiles()) {
      if (!file.ends_with(".template.json")) continue;
      engine::Prefab* prefab = engine::Assets::Load<engine::Prefab>(file);
      EXPECT_NE(prefab, nullptr) << file;
      if (prefab) templates.push_back(prefab);
    }
    return templates;
  }

  // Every component of type T anywhere in the game's templates, as authored.
  template <class T>
  std::vector<std::pair<std::string, T*>> Everywhere() {
    std::vector<std::pair<std::string, T*>> found;
    for (engine::Prefab* prefab : Templates()) {
      engine::GameObject* root = prefab->authored();
      if (!root) continue;
      for (T* component : root->GetComponentsInChildren<T>(true)) {
        found.emplace_back(prefab->path() + " / " + component->gameObject()->name(), component);
      }
    }
    return found;
  }

  engine::World world;
};

// A deck lists the cells of a small (5x3) or big (9x5) deck: every one there, tagged "Grid"
// and on the deck-cell layer, so a car's footprint can find it.
TEST_F(ContentChecksTest, EveryDeckListsFifteenOrFortyFiveGridCells) {
  const int cellLayer = engine::LayerMask::NameToLayer("Grid");
  for (const auto& [where, deck] : Everywhere<GridHolder>()) {
    const size_t cells = deck->gridHolder.size();
    EXPECT_TRUE(cells == 15 || cells == 45) << where << " lists " << cells << " cells";
    for (size_t i = 0; i < cells; ++i) {
      Grid* cell = deck->gridHolder[i].get();
      ASSERT_NE(cell, nullptr) << where << " cell " << i;
      EXPECT_EQ(cell->gameObject()->tag(), "Grid") << where << " cell " << i;
      EXPECT_EQ(cell->gameObject()->layer(), cellLayer) << where << " cell " << i;
    }
  }
}

// The pools are named after the pool ids, in their order, so a pool asked for by id is the
// one authored under that name.
TEST_F(ContentChecksTest, PoolNamesMatchThePoolIds) {
  using Vandrel::Managers::Pool::ScriptablePooling;
  auto* pooling = engine::Assets::Load<ScriptablePooling>("data/Pooling.asset.json");
  ASSERT_NE(pooling, nullptr);
  ASSERT_EQ(pooling->poolObjects.size(), kPoolIdNames.size());
  for (size_t i = 0; i < kPoolIdNames.size(); ++i) {
    EXPECT_EQ(pooling->poolObjects[i].poolName, kPoolIdNames[i]) << "pool " << i;
    EXPECT_NE(pooling->poolObjects[i].objectPrefab.get(), nullptr) << kPoolIdNames[i];
  }
}

// A car type a new game starts with must park on the smallest deck, or the first ferry could
// never take it.
TEST_F(ContentChecksTest, EveryStartingCarTypeFitsASmallDeck) {
  auto* queue = engine::Assets::Load<QueueScriptable>("data/QueueData.asset.json");
  ASSERT_NE(queue, nullptr);
  ASSERT_FALSE(queue->CarTypes.empty());
  for (const auto& type : queue->CarTypes) {
    ASSERT_NE(type.get(), nullptr);
    LineFollower* follower = type->GetComponentInChildren<LineFollower>();
    ASSERT_NE(follower, nullptr) << type->path();
    const CarScriptables* data = follower->carData.get();
    ASSERT_NE(data, nullptr) << type->path();
    EXPECT_GE(data->SizeX, 1) << type->path();
    EXPECT_GE(data->SizeZ, 1) << type->path();
    EXPECT_LE(data->SizeX, kSmallDeckAcross) << type->path();
    EXPECT_LE(data->SizeZ, kSmallDeckAlong) << type->path();
  }
}

// A label that runs over its box on one line (hints, titles, buttons) fits the box it is laid
// out in, so it never reaches into the next piece of the screen.
TEST_F(ContentChecksTest, EveryOneLineLabelFitsItsBox) {
  int labels = 0;
  for (const auto& [where, text] : Everywhere<engine::Text>()) {
    if (text->horizontalOverflow() != engine::HorizontalWrapMode::Overflow) continue;
    auto* box = text->GetComponent<engine::RectTransform>();
    if (!box || box->rect().width <= 0) continue;  // sized by the screen, not authored
    ++labels;
    EXPECT_LE(text->preferredWidth(), box->rect().width)
        << where << ": \"" << text->text() << "\" at " << text->fontSize();
  }
  EXPECT_GT(labels, 0);
}

// A port parks one ferry of each deck size, each on its own slot, and its waiting spots lie
// inside the port's volume, where a waiting ferry is still seen by the port.
TEST_F(ContentChecksTest, EveryPortHasASlotPerFerrySizeAndWaitsInsideItsVolume) {
  for (const auto& [where, port] : Everywhere<PortController>()) {
    ASSERT_EQ(port->portParkingPos.size(), 2u) << where;
    EXPECT_NE(port->portParkingPos[0].ParkSizes, port->portParkingPos[1].ParkSizes) << where;
    for (const auto& slot : port->portParkingPos) EXPECT_NE(slot.ParkPos.get(), nullptr) << where;
    engine::BoxCollider* volume = nullptr;
    for (auto* box : port->gameObject()->GetComponents<engine::BoxCollider>()) {
      if (box->isTrigger) volume = box;
    }
    ASSERT_NE(volume, nullptr) << where << " has no trigger volume";
    EXPECT_FALSE(port->FullPositions.empty()) << where;
    for (const auto& spot : port->FullPositions) {
      ASSERT_NE(spot.get(), nullptr) << where;
      const engine::Vector3 local =
          port->transform()->InverseTransformPoint(spot->position()) - volume->center;
      const engine::Vector3 half = volume->size * 0.5f;
      EXPECT_TRUE(std::abs(local.x) <= half.x && std::abs(local.z) <= half.z)
          << where << ": waiting spot " << spot->gameObject()->name() << " lies outside";
    }
  }
}

// Every camera index the level switches to is one of its rig's cameras: the fixed views
// (start, map, load, unloading, fail) and each ferry's close-ups.
TEST_F(ContentChecksTest, EveryCameraIndexUsedExists) {
  const std::vector<int> fixedViews = {0, 1, 2, 4, 5};
  const auto rigs = Everywhere<CameraSystem>();
  const auto focuses = Everywhere<ShipFocus>();
  if (rigs.empty()) {
    EXPECT_TRUE(focuses.empty()) << "ferries ask for close-ups but no level has cameras";
    return;
  }
  for (const auto& [where, rig] : rigs) {
    const int cameras = static_cast<int>(rig->Vcams.size());
    for (int i = 0; i < cameras; ++i) EXPECT_NE(rig->Vcams[i].get(), nullptr) << where << " " << i;
    for (int view : fixedViews) EXPECT_LT(view, cameras) << where;
    for (const auto& [ferry, focus] : focuses) {
      for (int index : {focus->camindexBottom, focus->camindexTop}) {
        EXPECT_TRUE(index >= 0 && index < cameras) << ferry << " asks for camera " << index;
      }
    }
  }
}

// Each delivery target reached adds the next car type of the unlock list: the delivery item
// has no more levels than the list has car types.
TEST_F(ContentChecksTest, TheDeliveryItemsLastLevelIsWithinTheUnlockList) {
  for (const auto& [where, delivery] : Everywhere<DeliveryController>()) {
    ASSERT_NE(delivery->DeliveryData.get(), nullptr) << where;
    ASSERT_NE(delivery->queueScriptable.get(), nullptr) << where;
    EXPECT_LE(delivery->DeliveryData->maxLevel,
              static_cast<int>(delivery->queueScriptable->AddCarList.size()))
        << where;
    for (const auto& type : delivery->queueScriptable->AddCarList) {
      EXPECT_NE(type.get(), nullptr) << where;
    }
  }
}

// Whether `part` is `root` or lies below it.
bool Within(const engine::Transform* part, const engine::Transform* root) {
  for (; part; part = part->parent()) {
    if (part == root) return true;
  }
  return false;
}

// The state a trigger leads to from the layer's default state (or from any state), or "".
std::string StateReachedBy(const engine::AnimatorController& controller, const std::string& name) {
  if (controller.FindParameter(name) < 0) return "";
  const auto& parameter = controller.parameters[controller.FindParameter(name)];
  if (parameter.type != engine::AnimatorParameterType::Trigger) return "";
  const engine::AnimatorLayer& base = controller.layers.at(0);
  std::vector<engine::AnimatorTransition> ways = base.anyStateTransitions;
  const int start = base.defaultState.empty() ? 0 : controller.FindState(0, base.defaultState);
  if (start >= 0 && start < static_cast<int>(base.states.size())) {
    const auto& own = base.states[start].transitions;
    ways.insert(ways.end(), own.begin(), own.end());
  }
  for (const engine::AnimatorTransition& way : ways) {
    for (const engine::AnimatorCondition& condition : way.conditions) {
      if (condition.parameter == name && condition.mode == engine::AnimatorConditionMode::If) {
        return controller.FindState(0, way.destination) >= 0 ? way.destination : "";
      }
    }
  }
  return "";
}

// Every car type carries its reactions, wired inside the car: a body paint drawn from its
// materials into a slot its body has, steering wheels that follow its route, a crash reaction
// with the animator whose "Crash" and "Break" lead to states of their own and a crash
// effect that stays hidden until a crash, and loads that follow a point of the same car.
TEST_F(ContentChecksTest, EveryCarCarriesItsReactionsWired) {
  int cars = 0;
  for (engine::Prefab* prefab : Templates()) {
    engine::GameObject* car = prefab->authored();
    LineFollower* follower = car ? car->GetComponent<LineFollower>() : nullptr;
    if (!follower) continue;
    ++cars;
    const std::string where = prefab->path();
    const engine::Transform* root = car->transform();

    auto* paint = car->GetComponent<CarColorController>();
    ASSERT_NE(paint, nullptr) << where;
    ASSERT_NE(paint->meshRenderer.get(), nullptr) << where;
    EXPECT_TRUE(Within(paint->meshRenderer->transform(), root)) << where;
    EXPECT_GE(paint->mats.size(), 2u) << where << ": one paint is no choice";
    for (const auto& mat : paint->mats) EXPECT_NE(mat, nullptr) << where;
    const int slots = static_cast<int>(paint->meshRenderer->sharedMaterials().size());
    EXPECT_TRUE(paint->changeIndex >= 0 && paint->changeIndex < slots)
        << where << ": slot " << paint->changeIndex << " of " << slots;

    const auto wheels = car->GetComponentsInChildren<WheelRotator>(true);
    EXPECT_FALSE(wheels.empty()) << where;
    for (WheelRotator* wheel : wheels) {
      EXPECT_EQ(wheel->lineFollower.get(), follower) << where;
      EXPECT_GT(wheel->transform()->childCount(), 0) << where << ": nothing to set straight";
    }

    auto* crash = car->GetComponent<CrashController>();
    ASSERT_NE(crash, nullptr) << where;
    EXPECT_EQ(crash->carController.get(), follower) << where;
    ASSERT_NE(crash->crashFX.get(), nullptr) << where;
    EXPECT_TRUE(Within(crash->crashFX->transform(), root)) << where;
    EXPECT_FALSE(crash->crashFX->activeSelf())
        << where << ": the crash effect shows from the start";
    EXPECT_FALSE(crash->crashFX->GetComponentsInChildren<engine::MeshRenderer>(true).empty())
        << where << ": the crash effect draws nothing";
    ASSERT_NE(crash->anim.get(), nullptr) << where;
    EXPECT_EQ(crash->anim->gameObject(), car) << where;
    ASSERT_NE(crash->anim->controller.get(), nullptr) << where;
    for (const char* trigger : {"Crash", "Break"}) {
      EXPECT_NE(StateReachedBy(*crash->anim->controller, trigger), "")
          << where << ": \"" << trigger << "\" leads to no state";
    }

    for (StackFollow* load : car->GetComponentsInChildren<StackFollow>(true)) {
      ASSERT_NE(load->stackpos.get(), nullptr) << where;
      EXPECT_TRUE(Within(load->stackpos.get(), root)) << where;
      EXPECT_FALSE(Within(load->stackpos.get(), load->transform())) << where << " follows itself";
    }
  }
  EXPECT_GT(cars, 0);
}

// Where a piece of a menu lies on the 1080 x 1920 canvas the menus are laid out for.
engine::Rect OnCanvas(const engine::RectTransform& piece) {
  const engine::Transform* parent = piece.transform()->parent();
  const auto* above = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  if (!above) return engine::Rect(0, 0, 1080, 1920);  // the canvas itself
  const engine::Rect outer = OnCanvas(*above);
  const engine::Vector2 low = outer.min() + engine::Vector2::Scale(outer.size(), piece.anchorMin());
  const engine::Vector2 high =
      outer.min() + engine::Vector2::Scale(outer.size(), piece.anchorMax());
  const engine::Vector2 from = low + piece.offsetMin(), to = high + piece.offsetMax();
  return engine::Rect::MinMaxRect(from.x, from.y, to.x, to.y);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Every box of a hint: its own and its children's (a text and the ring above it).
std::vector<engine::Rect> Boxes(engine::GameObject& hint) {
  std::vector<engine::Rect> boxes;
  for (auto* piece : hint.GetComponentsInChildren<engine::RectTransform>(true)) {
    boxes.push_back(OnCanvas(*piece));
  }
  return boxes;
}

// Hints that can be on screen at once never stand on one another: the start hints with each
// of the HUD's hints, and the drag hint with the sparkle over the deck it points into.
TEST_F(ContentChecksTest, HintsShownTogetherDoNotOverlap) {
  auto* menus = engine::Assets::Load<engine::Prefab>("templates/ui/MenuCanvas.template.json");
  ASSERT_NE(menus, nullptr);
  engine::GameObject* root = menus->authored();
  ASSERT_NE(root, nullptr);
  auto find = [&](const std::string& name) -> engine::GameObject* {
    for (auto* piece : root->GetComponentsInChildren<engine::RectTransform>(true)) {
      if (piece->gameObject()->name() == name) return piece->gameObject();
    }
    return nullptr;
  };
  const std::vector<std::string> starts = {"Tap to start", "Hold to start", "Swipe to start",
                                           "Slide to steer", "Slide left and right"};
  std::vector<std::pair<std::string, std::string>> pairs = {{"HandRoute", "SparkleRoute"}};
  for (const std::string& start : starts) {
    for (const char* hud : {"HandRoute", "SparkleRoute", "FerryRoute"})
      pairs.emplace_back(start, hud);
  }
  for (const auto& [first, second] : pairs) {
    engine::GameObject* a = find(first);
    engine::GameObject* b = find(second);
    ASSERT_TRUE(a && b) << first << " / " << second;
    for (const engine::Rect& one : Boxes(*a)) {
      for (const engine::Rect& other : Boxes(*b)) {
        EXPECT_FALSE(Overlap(one, other))
            << first << " [" << one.yMin() << ", " << one.yMax() << "] and " << second << " ["
            << other.yMin() << ", " << other.yMax() << "]";
      }
    }
  }
}

}  // namespace
