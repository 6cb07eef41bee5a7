// The floor of drawing anything: opens the window, builds one program, draws one full-screen
// triangle, shows that frame and exits. Beside the window floor it gives what software GL
// costs as soon as a program draws at all (its compiler and rasteriser set up, one program
// linked), which the game pays before it draws anything of its own.
#include "Floor.h"

int main(int, char**) {
  floorprog::FloorWindow made;
  if (!made.ok) return 1;
  made.Pump();
  const GLuint program = floorprog::OneTriangleProgram();
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glBindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(made.window);
  glFinish();
  floorprog::SayShown();
  return 0;
}
