#pragma once

// Registers the deck cells, the decks and the grid builders for content.
void RegisterDecksTypes();
