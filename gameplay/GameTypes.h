#pragma once

// Registers every content type the game knows: the engine's, then the framework's, then the
// gameplay's. The program calls it at start-up, and every test that loads content calls it
// before the first load. A second call does nothing.
void RegisterGameTypes();
