// The start-up floor: opens the window, clears it once, shows that frame, prints when it was
// shown (as the game does with --until-level-shown) and exits.
#include "Floor.h"

int main(int, char**) {
  floorprog::FloorWindow made;
  if (!made.ok) return 1;
  made.Pump();
  glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(made.window);
  glFinish();
  floorprog::SayShown();
  return 0;
}
