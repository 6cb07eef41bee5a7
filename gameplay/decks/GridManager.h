#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"

// Lays out a square grid of blocks spaced and scaled by cubeSize.
class GridManager : public engine::Component {
 public:
  // Makes gridSize x gridSize blocks and keeps them in `grid`.
  void CreateGrid();

  int gridSize = 0;                           // blocks per side
  engine::Handle<engine::Prefab> cubePrefab;  // the template of one block
  engine::Handle<engine::Prefab> carPrefab;   // nothing reads it
  engine::Vector3 cubeSize;                   // spacing on x and z, and each block's scale
  std::vector<std::vector<engine::Handle<engine::GameObject>>> grid;  // grid[i][j]
};
