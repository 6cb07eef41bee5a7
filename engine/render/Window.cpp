#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

Window::~Window() {
  Close();
}

bool Window::Open(const WindowOptions& options) {
  if (window_) return true;
  if (!options.videoDriver.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::Log(std::string("Window: SDL video does not start: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    Debug::Log(std::string("Window: cannot make a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Debug::Log(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(0);
  Debug::Log(std::string("Window: opened with the '") + SDL_GetCurrentVideoDriver() +
             "' video driver, " + std::to_string(drawableWidth()) + "x" +
             std::to_string(drawableHeight()) + " pixels");
  UpdateScreenSize();
  return true;
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

float Window::PointsToPixels() const {
  int points = 0, unused = 0;
  SDL_GetWindowSize(window_, &points, &unused);
  return points > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(points) : 1.0f;
}

void Window::UpdateScreenSize() {
  Screen::SetResolution(drawableWidth(), drawableHeight());
}

bool Window::PumpEvents() {
  if (!window_) return false;
  const float scale = PointsToPixels();
  const float height = static_cast<float>(drawableHeight());
  auto pixels = [&](int x, int y) {
    return Vector2(static_cast<float>(x) * scale, height - static_cast<float>(y) * scale);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Input::QueuePointerDown(pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Input::QueuePointerUp(pixels(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        Input::QueuePointerMove(pixels(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) Input::QueueKeyDown(KeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::QueueKeyUp(KeyName(event.key.keysym.sym));
        break;
      default:
        break;
    }
  }
  return !quitRequested_;
}

void Window::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void Window::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(framesPerSecond);
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrameTicks_ > now) {
    SDL_Delay(static_cast<Uint32>((nextFrameTicks_ - now) * 1000 / frequency));
    now = SDL_GetPerformanceCounter();
  }
  nextFrameTicks_ = std::max(nextFrameTicks_ + period, now);
}

}  // namespace engine
