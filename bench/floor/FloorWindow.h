#pragma once

// What the floor programs share: a 540 x 960 SDL2 window with an OpenGL 3.3 core context,
// made the way any SDL2 program makes one and nothing more. The game's start-up and frame
// figures are read as multiples of what these programs cost under the same video driver.

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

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

}  // namespace floorprog
