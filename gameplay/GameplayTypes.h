#pragma once

// The gameplay's composition root for content types: calls the registration file of every
// gameplay folder (vehicles, decks, ferries, scenery). A second call does nothing.
void RegisterGameplayTypes();
