/*
 * Builds a square of blocks and records each at its row and column.
 */
#include "gameplay/decks/GridManager.h"

#include "engine/core/Quaternion.h"

void GridManager::CreateGrid() {
  // Sized before the template check, so a missing template leaves a table of empty handles.
  grid.assign(gridSize, std::vector<engine::Handle<engine::GameObject>>(gridSize));
  if (!cubePrefab) return;
  for (int i = 0; i < gridSize; ++i) {
    for (int j = 0; j < gridSize; ++j) {
      const engine::Vector3 at(cubeSize.x * i, 0, cubeSize.z * j);
      engine::GameObject* block = cubePrefab->Instantiate(at, engine::Quaternion::identity());
      grid[i][j] = block;
      if (block) block->transform()->SetLocalScale(cubeSize);
    }
  }
}
