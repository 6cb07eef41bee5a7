#pragma once

// What the floors share: a 540 x 960 SDL2 window with an OpenGL 3.3 core context, made the way
// any SDL2 program makes one and nothing more, and the one full-screen triangle a frame of
// the frame floor. The game's start-up and frame figures are read as multiples of what these
// cost under the same video driver.

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace floorprog {

// The window and its context; `ok` is false (with a line on stderr) when SDL cannot make them.
struct FloorWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool ok = false;

  FloorWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "floor: SDL video does not start: %s\n", SDL_GetError());
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_OPENGL);
    if (!window) {
      std::fprintf(stderr, "floor: no window: %s\n", SDL_GetError());
      return;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
      std::fprintf(stderr, "floor: no OpenGL 3.3 core context: %s\n", SDL_GetError());
      return;
    }
    SDL_GL_SetSwapInterval(0);
    ok = true;
  }

  // Handles waiting events; false once the window was asked to close.
  bool Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
    }
    return true;
  }
};

// Prints when the floor's frame was shown, as the game does with --until-level-shown, so
// start-up timing stops there rather than at the program's exit.
inline void SayShown() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "shown at %lld us\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

// The program of the frame floor: one triangle over the whole viewport in one colour.
inline GLuint OneTriangleProgram() {
  const char* vertex = R"(#version 330 core
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
  const char* fragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.2, 0.4, 0.8, 1.0); }
)";
  GLuint program = glCreateProgram();
  for (auto [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

}  // namespace floorprog
