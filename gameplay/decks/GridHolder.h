#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"

class Grid;

// One ferry's deck: lists its cells and, after every fill in the level, decides what the
// deck's fill means while the camera is zoomed in: a full deck goes back to the map, a deck
// filled to half shows the route hint.
class GridHolder : public engine::Component {
 public:
  // Registers CheckGrids for the level.
  void Start() override;
  // Every cell is filled (a deck with no cells is full).
  bool isFull() const;
  // At least half the cells (integer division) are filled.
  bool isAlmostFull() const;
  // CheckGrids: zoom out on a full deck, show or hide the route hints.
  void CheckGrids(const engine::EventArgsPtr& args);

  std::vector<engine::Handle<Grid>> gridHolder;  // the deck's cells

 private:
  // The number of listed cells that are filled.
  int FilledCount() const;
};
