// The steady-frame floor: draws one triangle over the whole window every frame.
// Usage: floor_triangle [frames]   (default 300; prints the process's CPU per frame)
#include <sys/resource.h>

#include <cstdlib>

#include "Floor.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  floorprog::FloorWindow made;
  if (!made.ok) return 1;
  const GLuint program = floorprog::OneTriangleProgram();
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  double start = 0;
  const int warmUp = 10;
  for (int frame = 0; frame < warmUp + frames && made.Pump(); ++frame) {
    if (frame == warmUp) start = CpuSeconds();
    glUseProgram(program);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(made.window);
    glFinish();
  }
  std::printf("floor_triangle: %.3f ms of CPU per frame over %d frames\n",
              (CpuSeconds() - start) * 1000.0 / frames, frames);
  return 0;
}
