/*
 * Opens an SDL window with an OpenGL context, feeds its events to the input and the screen size,
 * and presents and paces frames. Open and StartOpening both go through Make and TryMake; the
 * second does so on opener_, and FinishOpening must then join that thread and take over the
 * context. Messages gather in openingLog_ until the calling thread logs them. Each frame then uses
 * PumpEvents, SwapBuffers and WaitForNextFrame, while Track keeps the flags that wantsFrames
 * reads.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"

namespace engine {
Window::~Window() {
  // The opening thread writes to this object, and destroying a std::thread that is still joinable
  // ends the program, so it is joined before anything is closed.
  if (opener_.joinable()) opener_.join();
  Close();
}

bool Window::Open(const WindowOptions& options) {
  if (window_) return true;
  const bool made = Make(options);
  LogOpening();
  if (made) UpdateScreenSize();
  return made;
}

void Window::StartOpening(const WindowOptions& options, std::function<void()> withContext) {
  if (window_ || opener_.joinable()) return;
  // The options are captured by copy, as the caller's may be gone before the thread reads them.
  opener_ = std::thread([this, options, withContext = std::move(withContext)] {
    if (Make(options)) {
      if (withContext) withContext();
      // A context can be current on only one thread at a time, so it is released here before
      // FinishOpening claims it.
      SDL_GL_MakeCurrent(window_, nullptr);  // for the thread that finishes the opening
    }
    SDL_TLSCleanup();  // SDL's per-thread records of this thread, which SDL did not start
  });
}

bool Window::FinishOpening() {
  if (!opener_.joinable()) return isOpen();
  // The join also makes window_, context_ and openingLog_ safe to read here without a lock.
  opener_.join();
  LogOpening();
  if (!window_) return false;
  SDL_GL_MakeCurrent(window_, context_);
  UpdateScreenSize();
  return true;
}

void Window::LogOpening() {
  for (const std::string& line : openingLog_) Debug::Log(line);
  openingLog_.clear();
}

// Makes the window as asked or, when that cannot be and the options allow it, a hidden one of
// the offscreen driver. Logs through openingLog_ only, as it may run on the opening thread.
bool Window::Make(const WindowOptions& options) {
  if (TryMake(options)) return true;
  // A request that already named the offscreen driver has nothing further to fall back on. Lines
  // from the first attempt stay in openingLog_, so the reason for falling back is logged too.
  if (!options.offscreenWhenNoDisplay || options.videoDriver == "offscreen") return false;
  WindowOptions offscreen = WindowOptions::Offscreen(options.width, options.height);
  offscreen.title = options.title;
  return TryMake(offscreen);
}

bool Window::TryMake(const WindowOptions& options) {
  if (!options.videoDriver.empty()) {
    // SDL picks its driver during video start-up, so the hint must come first; the override
    // priority lets it win over an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    openingLog_.push_back(std::string("Window: SDL video does not start: ") + SDL_GetError());
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Made hidden and shown by the first SwapBuffers, so it never stands empty while the game
  // starts.
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  showOnSwap_ = !options.hidden;
  shown_ = minimized_ = hiddenByPlayer_ = false;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    openingLog_.push_back(std::string("Window: cannot make a window: ") + SDL_GetError());
    // Close gives up the video subsystem only when there is a window, so this path has to balance
    // the start-up itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (!options.iconPath.empty()) SetIcon(options.iconPath);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    openingLog_.push_back(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (!FitsTheDevice()) {
    Close();
    return false;
  }
  SDL_GL_SetSwapInterval(0);
  openingLog_.push_back(std::string("Window: opened with the '") + SDL_GetCurrentVideoDriver() +
                        "' video driver, " + std::to_string(drawableWidth()) + "x" +
                        std::to_string(drawableHeight()) + " pixels");
  return true;
}

WindowOptions WindowOptions::Offscreen(int width, int height) {
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.videoDriver = "offscreen";
  return options;
}

bool Window::OpenOffscreen(int width, int height) {
  return Open(WindowOptions::Offscreen(width, height));
}

// The icon is a nicety: an image that cannot be read is logged and the window opens without.
void Window::SetIcon(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    openingLog_.push_back("Window: cannot read the icon '" + path + "': " + stbi_failure_reason());
    return;
  }
  // The surface borrows the pixel buffer instead of copying it, so the buffer is freed only after
  // the surface. Four channels were asked of stb, hence the row length of width * 4.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (icon) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(pixels);
}

// A drawable larger than the device's largest viewport would be drawn only in part.
bool Window::FitsTheDevice() {
  GLint most[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
  // A limit of zero or less means the query gave nothing usable, and the window is accepted. With
  // a limit of 16384 x 16384, a drawable 20000 wide is refused.
  if (most[0] <= 0 || (drawableWidth() <= most[0] && drawableHeight() <= most[1])) return true;
  openingLog_.push_back("Window: " + std::to_string(drawableWidth()) + "x" +
                        std::to_string(drawableHeight()) +
                        " pixels is more than this OpenGL device draws (at most " +
                        std::to_string(most[0]) + "x" + std::to_string(most[1]) + ")");
  return false;
}

// The context goes before the window it was made for. Cleared pointers make a second call do
// nothing, and the video subsystem is released once per window made.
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
  // A window 540 points wide with a 1080 pixel drawable gives 2; a width of zero gives 1 rather
  // than a division by zero.
  return points > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(points) : 1.0f;
}

void Window::UpdateScreenSize() {
  Screen::SetResolution(drawableWidth(), drawableHeight());
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  input_.SetWindowSize(width, height);
  input_.SetPixelsPerPoint(PointsToPixels());
}

bool Window::PumpEvents() {
  if (!window_) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      // The loop goes on to drain the remaining events, and the flag stays set, so later calls
      // return false as well.
      quitRequested_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      Track(event.window);
    } else {
      input_.Feed(event);
    }
  }
  return !quitRequested_;
}

void Window::Track(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      // Before the first SwapBuffers shown_ is false, so a window still waiting for its first
      // frame does not count as hidden by the player.
      hiddenByPlayer_ = shown_;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      hiddenByPlayer_ = false;
      break;
    default:
      break;
  }
}

void Window::SwapBuffers() {
  if (!window_) return;
  if (showOnSwap_) {
    SDL_ShowWindow(window_);
    showOnSwap_ = false;
    shown_ = true;
  }
  SDL_GL_SwapWindow(window_);
}

void Window::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(framesPerSecond);
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrameTicks_ > now) {
    // Whole milliseconds, rounded down: at a billion ticks a second, 5,700,000 ticks left give a
    // sleep of 5 ms.
    SDL_Delay(static_cast<Uint32>((nextFrameTicks_ - now) * 1000 / frequency));
    now = SDL_GetPerformanceCounter();
  }
  // Stepping from the planned time rather than from now keeps rounding from adding up. After a
  // frame that overran by more than a period, now wins, so the lost time is not made up by a burst
  // of unpaced frames.
  nextFrameTicks_ = std::max(nextFrameTicks_ + period, now);
}

}  // namespace engine
