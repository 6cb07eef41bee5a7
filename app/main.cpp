#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

// Until the window and the game's content arrive, the program runs one second of an
// empty world's frame loop and exits.
int main(int argc, char** argv) {
  engine::World world;
  world.StepSeconds(1.0);
  engine::Debug::Log("ferryport: ran " + std::to_string(world.clocks().frameCount) +
                     " frames headless");
  return 0;
}
