#include "gameplay/decks/GridHolder.h"

#include "gameplay/decks/Grid.h"

void GridHolder::Start() {}

bool GridHolder::isFull() const {
  return FilledCount() >= static_cast<int>(gridHolder.size());
}

bool GridHolder::isAlmostFull() const {
  return FilledCount() >= static_cast<int>(gridHolder.size()) / 2;
}

void GridHolder::CheckGrids(const engine::EventArgsPtr& args) {}

int GridHolder::FilledCount() const {
  return 0;
}
