/*
 * Checks how decks answer a fill, how cells change their look with the zoom, and how the grid
 * builders place their cells. The deck tests build a HUD and a deck, step once so that the deck
 * registers, set the zoom state and announce a fill; the deck's answer is read from which HUD
 * objects are shown and how many zoom-out events were raised. The cell tests raise zoom events on
 * the bus and compare the renderer's material. The grid tests set sizes, build and compare
 * positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/StateReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "framework/events/EventRunner.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridController.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/decks/GridManager.h"

namespace Gameplay::Testing {
namespace {

using Vandrel::Managers::GameManager;
using Vandrel::Managers::MenuManager;
using Vandrel::Managers::Menu::GamePanel;

// A HUD with the four objects the decks switch: the zoom-out button (shown), the hand hint
// (hidden), the sparkle hint (shown) and the celebration (hidden).
class DeckFixture : public GameplayFixture {
 protected:
  // Links the game manager and the menu to the hub by hand. The HUD objects start in a mix of
  // shown and hidden, so a test can tell a deck that switches them from one that leaves them
  // alone.
  DeckFixture() {
    game = hub->gameObject()->AddComponent<GameManager>();
    hub->gameManager = game;
    MenuManager* menu = world.CreateObject("Menus")->AddComponent<MenuManager>();
    hud = world.CreateObject("HUD")->AddComponent<GamePanel>();
    hud->ZoomOutButton = Hud("ZoomOut", true);
    hud->handRoute = Hud("Hand", false);
    hud->SparkleRoute = Hud("Sparkle", true);
    hud->perfectFX = Hud("Perfect", false);
    menu->gamePanel = hud;
    hub->menuManager = menu;
    CountRaises(EventTypes::ZoomOutMap, zoomOuts);
  }
  engine::GameObject* Hud(const std::string& name, bool shown) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(shown);
    return object;
  }
  // A deck of `cells` cells of which the first `filled` are filled.
  GridHolder* MakeDeck(int cells, int filled) {
    GridHolder* deck = world.CreateObject("Deck")->AddComponent<GridHolder>();
    for (int i = 0; i < cells; ++i) {
      Grid* cell = world.CreateObject("Cell")->AddComponent<Grid>();
      // Sets the field directly instead of calling Fill(), so the deck has its state before
      // anything is announced.
      cell->filled = i < filled;
      deck->gridHolder.push_back(cell);
    }
    return deck;
  }
  // Reads the object's own switch and ignores its parents. The handle must refer to a live object.
  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object->activeSelf();
  }

  GameManager* game = nullptr;
  GamePanel* hud = nullptr;
  int zoomOuts = 0;
};

// The first four fields set up the deck, the zoom and the saved counter; the rest are the expected
// outcome.
struct DeckCase {
  int cells;
  int filled;
  bool zoomedIn;
  int routeTut;  // the saved route tutorial counter
  bool zoomsOut;
  bool zoomOutButton, hand, sparkle, perfect;  // the HUD objects afterwards
};

// DeckFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class DeckAnswerTest : public DeckFixture, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(DeckAnswerTest, AFillAnywhereMakesTheDeckShowItsStateWhileZoomedIn) {
  const DeckCase& c = GetParam();
  engine::PlayerPrefs::SetInt("RouteTut", c.routeTut);
  MakeDeck(c.cells, c.filled);
  world.Step();  // the deck registers on its first frame
  game->ZoomInState = c.zoomedIn;
  // The call names no deck or cell; the deck counts its own filled cells when it hears of the
  // fill.
  Vandrel::Managers::Events::EventRunner::CheckGrid();
  EXPECT_EQ(zoomOuts, c.zoomsOut ? 1 : 0);
  EXPECT_EQ(Shown(hud->ZoomOutButton), c.zoomOutButton);
  EXPECT_EQ(Shown(hud->handRoute), c.hand);
  EXPECT_EQ(Shown(hud->SparkleRoute), c.sparkle);
  EXPECT_EQ(Shown(hud->perfectFX), c.perfect);
}

// The hints appear from half the cells, rounded down: 7 of 15, 22 of 45 and 0 of 1, so a single
// empty cell already shows them. At half, the hand shows for a counter of 0 or 1 and is hidden at
// 2, while the sparkle shows for all three. A full deck in the close-up raises one zoom-out, hides
// the button and both hints and shows the celebration.
INSTANTIATE_TEST_SUITE_P(
    FillZoomAndTutorial, DeckAnswerTest,
    ::testing::Values(
        // A small deck while zoomed in: under half, half (the tutorial counter decides), full.
        DeckCase{15, 6, true, 0, false, true, false, false, false},
        DeckCase{15, 7, true, 0, false, true, true, true, false},
        DeckCase{15, 7, true, 1, false, true, true, true, false},
        DeckCase{15, 7, true, 2, false, true, false, true, false},
        DeckCase{15, 15, true, 0, true, false, false, false, true},
        // On the map the deck only hides the hints, full or not.
        DeckCase{15, 7, false, 0, false, true, false, false, false},
        DeckCase{15, 15, false, 0, false, true, false, false, false},
        // Thresholds of other decks: 22 of 45, none of 1; no cells at all is full.
        DeckCase{45, 21, true, 0, false, true, false, false, false},
        DeckCase{45, 22, true, 0, false, true, true, true, false},
        DeckCase{1, 0, true, 0, false, true, true, true, false},
        DeckCase{0, 0, true, 0, true, false, false, false, true}));

TEST_F(DeckFixture, ADestroyedDeckNoLongerAnswers) {
  GridHolder* deck = MakeDeck(15, 15);
  // Lets the deck register first; otherwise its silence after being destroyed would prove nothing.
  world.Step();
  // Removes the deck at once, so no frame is needed before the fill is announced. It was full, and
  // alive it would have zoomed out.
  world.DestroyImmediate(deck->gameObject());
  game->ZoomInState = true;
  Vandrel::Managers::Events::EventRunner::CheckGrid();
  EXPECT_EQ(zoomOuts, 0);
  EXPECT_TRUE(Shown(hud->ZoomOutButton));
}

// A cell with its own renderer and a default and a paint material.
class CellLookTest : public GameplayFixture {
 protected:
  CellLookTest() {
    engine::GameObject* object = world.CreateObject("Cell");
    renderer = object->AddComponent<engine::MeshRenderer>();
    cell = object->AddComponent<Grid>();
    cell->DefaultMaterials = {plain};
    cell->Paint = {painted};
  }
  // Gives the bare pointer of the first material, so tests compare which material is shown and not
  // what it contains. `at` throws if the renderer has no material.
  const engine::Material* Look() const { return renderer->sharedMaterials().at(0).get(); }

  std::shared_ptr<engine::Material> plain = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> painted = std::make_shared<engine::Material>();
  engine::MeshRenderer* renderer = nullptr;
  Grid* cell = nullptr;
};

TEST_F(CellLookTest, AFilledCellShowsItsPaintOnlyInTheCloseUp) {
  cell->Fill();  // before the cell's first frame
  EXPECT_EQ(Look(), painted.get());
  world.Step();
  struct Step {
    EventTypes zoom;
    const engine::Material* look;
  };
  // The cell stays filled through all three zooms: leaving the close-up hides the paint, and
  // coming back shows it again.
  for (const Step& step :
       {Step{EventTypes::ZoomOutMap, plain.get()}, Step{EventTypes::ZoomToShip, painted.get()},
        Step{EventTypes::ZoomOutMap, plain.get()}}) {
    bus().InvokeEvent(step.zoom, nullptr);
    EXPECT_EQ(Look(), step.look);
  }
  bus().InvokeEvent(EventTypes::ZoomToShip, nullptr);
  // Emptied while the paint is showing; after that neither zoom event may bring it back.
  cell->UnFill();
  EXPECT_FALSE(cell->isFilled());
  for (EventTypes zoom : {EventTypes::ZoomToShip, EventTypes::ZoomOutMap}) {
    bus().InvokeEvent(zoom, nullptr);
    EXPECT_EQ(Look(), plain.get());
  }
}

TEST_F(CellLookTest, TheDumpShowsWhetherACellIsFilled) {
  nlohmann::json dump;
  nlohmann::json entry = nlohmann::json::object();
  // The conversion function is a stub that returns null JSON, as only the "filled" entry is read
  // here.
  engine::StateReport report(dump, &entry, [](const engine::Vector3&) { return nlohmann::json(); });
  cell->ReportState(report);
  EXPECT_EQ(entry["filled"], false);
  cell->Fill();
  // Writes into the same entry again, so the new value has to replace the old one.
  cell->ReportState(report);
  EXPECT_EQ(entry["filled"], true);
  cell->UnFill();
  cell->ReportState(report);
  EXPECT_EQ(entry["filled"], false);
}

TEST_F(GameplayFixture, AGridControllerLaysCellsOneUnitApartAndMapsPositionsToThem) {
  GridController* grid = world.CreateObject("Grid")->AddComponent<GridController>();
  grid->cellQuadObj = engine::Assets::Load<engine::Prefab>("templates/Cell.template.json");
  grid->gridSize = 2;
  grid->cellSize = 0.5f;
  grid->Create();
  EXPECT_EQ(GridController::current.get(), grid);
  // A cell's centre is its index plus half of cellSize, here 0.5 / 2 = 0.25. The step between
  // cells stays 1 even though cellSize is 0.5. z runs fastest: the second child is one step along
  // z, the third one step along x.
  const std::vector<engine::Vector3> expected = {
      {0.25f, 0, 0.25f}, {0.25f, 0, 1.25f}, {1.25f, 0, 0.25f}, {1.25f, 0, 1.25f}};
  ASSERT_EQ(grid->gameObject()->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(grid->gameObject()->child(i)->transform()->position(), expected[i]);
    EXPECT_TRUE(grid->gameObject()->child(i)->activeInHierarchy());
  }

  // Create is not called again, so the checks below show that the lookup follows the sizes as they
  // are now, not those the cells were built with.
  grid->gridSize = 20;
  grid->cellSize = 1;
  struct Case {
    engine::Vector3 at;
    bool inside;
  };
  // On x and z the lower edge 0 belongs to the grid and the upper edge 20 does not. Height is
  // ignored, as y = 5 and y = -3 show.
  for (const Case& c :
       {Case{{19.9f, 5, 0}, true}, Case{{0, -3, 19.99f}, true}, Case{{20, 0, 0}, false},
        Case{{-0.1f, 0, 0}, false}, Case{{3, 0, -0.01f}, false}}) {
    EXPECT_EQ(grid->IsWorldPosInGrid(c.at), c.inside) << c.at.x << ", " << c.at.z;
  }
}

TEST_F(GameplayFixture, AGridOfCellsOfSizeZeroIsRefusedAtLoad) {
  engine::LogCapture log;
  // A size of 0 makes the whole template fail to load, giving null and a single message.
  EXPECT_EQ(engine::Assets::Load<engine::Prefab>("templates/ZeroCellGrid.template.json"), nullptr);
  EXPECT_EQ(log.Count("cellSize must be above 0"), 1);
}

TEST_F(GameplayFixture, AGridManagerSpacesAndScalesItsBlocks) {
  GridManager* blocks = world.CreateObject("Blocks")->AddComponent<GridManager>();
  blocks->cubePrefab = engine::Assets::Load<engine::Prefab>("templates/Cell.template.json");
  blocks->gridSize = 2;
  blocks->cubeSize = engine::Vector3(2, 3, 4);
  blocks->CreateGrid();
  ASSERT_EQ(blocks->grid.size(), 2u);
  // The first index counts along x and the second along z, each times the block's size: 1 * 2 = 2
  // and 1 * 4 = 4. The height 3 affects only the scale, so y stays 0.
  EXPECT_EQ(blocks->grid[1][1]->transform()->position(), engine::Vector3(2, 0, 4));
  EXPECT_EQ(blocks->grid[0][1]->transform()->position(), engine::Vector3(0, 0, 4));
  EXPECT_EQ(blocks->grid[1][0]->transform()->localScale(), engine::Vector3(2, 3, 4));
  // The blocks have no parent, so moving the manager's object does not carry them along.
  EXPECT_EQ(blocks->grid[0][0]->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace Gameplay::Testing
