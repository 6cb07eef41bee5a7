/*
 * Fills a square with copies of the cell template, and turns world coordinates into cell indices.
 */
#include "gameplay/decks/GridController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"

void GridController::Create() {
  // Set before the template check, so this becomes the current controller even when no cell is
  // made.
  current = this;
  if (!cellQuadObj) return;
  for (int i = 0; i < gridSize; ++i) {
    for (int j = 0; j < gridSize; ++j) {
      // One unit apart, whatever the cell size, as the cells were always laid out.
      const engine::Vector3 at(i + cellSize / 2, 0, j + cellSize / 2);
      engine::GameObject* cell =
          cellQuadObj->Instantiate(at, engine::Quaternion::identity(), transform());
      if (cell) cell->SetActive(true);
    }
  }
}

bool GridController::IsWorldPosInGrid(const engine::Vector3& worldPos) const {
  const int x = TranslateFromWorldToGrid(worldPos.x);
  const int z = TranslateFromWorldToGrid(worldPos.z);
  if (x < 0 || z < 0) return false;
  return x < gridSize && z < gridSize;
}

int GridController::TranslateFromWorldToGrid(float pos) const {
  // Floor keeps -0.5 at cell -1, outside the grid; a bare cast would give 0, inside it.
  return static_cast<int>(std::floor(pos / cellSize));
}
