/*
 * Describes the four deck components to content, with their authored fields and the methods that
 * can be called by name.
 */
#include "gameplay/decks/DecksTypes.h"

#include "engine/core/TypeBuilder.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridController.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/decks/GridManager.h"

void RegisterDecksTypes() {
  using engine::RegisterType;
  // An authored meshRenderer does not last: Awake replaces it with the renderer found on the
  // cell's own object.
  RegisterType<Grid, engine::Component>("Grid")
      .Field("filled", &Grid::filled)
      .Field("DefaultMaterials", &Grid::DefaultMaterials)
      .Field("Paint", &Grid::Paint)
      .Field("meshRenderer", &Grid::meshRenderer)
      .Method("Fill", &Grid::Fill)
      .Method("UnFill", &Grid::UnFill);
  RegisterType<GridHolder, engine::Component>("GridHolder")
      .Field("gridHolder", &GridHolder::gridHolder);
  RegisterType<GridController, engine::Component>("GridController")
      .Field("cellQuadObj", &GridController::cellQuadObj)
      .Field("cellSize", &GridController::cellSize)
      .Field("gridSize", &GridController::gridSize)
      .Check([](const GridController& grid) {
        // TranslateFromWorldToGrid divides by cellSize, so 0 would give no finite cell index.
        return grid.cellSize > 0 ? "" : "cellSize must be above 0";
      })
      .Method("Create", &GridController::Create);
  // The grid table is not described, since CreateGrid builds it.
  RegisterType<GridManager, engine::Component>("GridManager")
      .Field("gridSize", &GridManager::gridSize)
      .Field("cubePrefab", &GridManager::cubePrefab)
      .Field("carPrefab", &GridManager::carPrefab)
      .Field("cubeSize", &GridManager::cubeSize)
      .Method("CreateGrid", &GridManager::CreateGrid);
}
