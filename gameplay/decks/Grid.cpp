#include "gameplay/decks/Grid.h"

void Grid::Awake() {}

void Grid::Start() {}

void Grid::OnDestroy() {}

void Grid::Fill() {}

void Grid::UnFill() {}

void Grid::ZoomIn(const engine::EventArgsPtr& args) {}

void Grid::ZoomOut(const engine::EventArgsPtr& args) {}
