#include "gameplay/decks/GridManager.h"

void GridManager::CreateGrid() {}
