#pragma once

// The gameplay's composition root for content types: calls the registration file of every
// gameplay folder (vehicles, decks, ferries, scenery), and describes the framework's fields
// that name gameplay classes. Runs after the framework's root; a second call does nothing.
void RegisterGameplayTypes();
