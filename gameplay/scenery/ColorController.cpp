#include "gameplay/scenery/ColorController.h"

#include "gameplay/scenery/ColorPalette.h"

void ColorController::Awake() {}

void ColorController::Update() {}

void ColorController::Reset() {}

void ColorController::Shuffle() {}

void ColorController::nextColor() {}

engine::Color ColorController::BlockColor() {
  return engine::Color();
}

engine::Routine ColorController::NextColorEvery5s() {
  co_return;
}
