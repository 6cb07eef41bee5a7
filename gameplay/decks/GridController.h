#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"

// Lays out a square grid of cells under its object, and maps world positions to cells.
class GridController : public engine::Component {
 public:
  // Makes gridSize x gridSize cells one unit apart under this object.
  void Create();
  // Whether a world position's x and z fall inside the grid (y is ignored).
  bool IsWorldPosInGrid(const engine::Vector3& worldPos) const;
  // The cell index of one coordinate: floor(pos / cellSize).
  int TranslateFromWorldToGrid(float pos) const;

  engine::Handle<engine::Prefab> cellQuadObj;  // the template of one cell
  float cellSize = 1;                          // cell size (must be above 0)
  int gridSize = 20;                           // cells per side

  static inline engine::Handle<GridController> current;  // the controller that built last
};
