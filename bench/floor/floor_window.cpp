// The start-up floor: opens the window, clears it once, shows that frame and exits.
#include "Floor.h"

int main(int, char**) {
  floorprog::FloorWindow made;
  if (!made.ok) return 1;
  made.Pump();
  glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(made.window);
  glFinish();
  return 0;
}
