#include "gameplay/decks/GridController.h"

void GridController::Create() {}

bool GridController::IsWorldPosInGrid(const engine::Vector3& worldPos) const {
  return false;
}

int GridController::TranslateFromWorldToGrid(float pos) const {
  return 0;
}
