#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/SdlInput.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

// How the game's window is made.
struct WindowOptions {
  int width = 540;  // size in screen points
  int height = 960;
  std::string title = "ferryport";  // the title bar's text
  bool hidden = false;              // made without being shown (screenshots, tests)
  std::string videoDriver;          // SDL video driver to force ("offscreen"); empty: SDL's choice
  std::string iconPath;             // PNG shown as the window's icon; empty: the system's
  bool offscreenWhenNoDisplay = false;  // no window to be had: a hidden one of the offscreen driver

  // A hidden window of SDL's "offscreen" video driver (Mesa's software GL through EGL):
  // frames with real pixels and no display.
  static WindowOptions Offscreen(int width, int height);
};

// The SDL window with its OpenGL 3.3 core context: resizable, HiDPI-aware (sizes in pixels
// come from the drawable size), vsync off. It appears with its first frame rather than
// empty before it. Feeds pointer and key events into the current world's input queue and
// keeps Screen at the drawable size. The renderer is separate: give the world's Renderer a
// GlDevice once the window is open.
//
// Opening (SDL's video start-up and, with the context, Mesa's) takes longer than loading the
// game's first scene; StartOpening does it on a thread of its own so both happen at once.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its context current; logs why and returns false when SDL or
  // OpenGL cannot give one, or the OpenGL device cannot draw a frame of that size.
  bool Open(const WindowOptions& options = {});
  // Starts opening the window on a thread of its own. `withContext`, when given, runs on that
  // thread with the new context current (to build a device in it). Until FinishOpening, no
  // other call may be made on the window, and nothing else may use SDL's video.
  void StartOpening(const WindowOptions& options, std::function<void()> withContext = {});
  // Waits for the opening to end, makes the context current on the calling thread and logs
  // what the opening found. True when the window is open.
  bool FinishOpening();
  // True from StartOpening until FinishOpening.
  bool opening() const { return opener_.joinable(); }
  // Opens WindowOptions::Offscreen now. The program falls back on such a window for
  // screenshots; tests and benchmarks draw into it.
  bool OpenOffscreen(int width, int height);
  // Closes the window and its context (also done by the destructor).
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  // The drawing surface's size in pixels (larger than the window's on HiDPI screens).
  int drawableWidth() const;
  int drawableHeight() const;

  // Handles waiting window events: pointer and keys go to Input, size changes to Screen.
  // Returns false once the player asked to close the window.
  bool PumpEvents();
  // Shows the frame just drawn; the first one also brings up the window.
  void SwapBuffers();
  // Whether frames are worth drawing: not while the player cannot see the window (minimised,
  // or hidden after it was shown). A window opened hidden on purpose (offscreen) always is:
  // its frames are read back.
  bool wantsFrames() const { return !minimized_ && !hiddenByPlayer_; }
  // Sleeps so that frames start no faster than `framesPerSecond` (0 or less: no cap).
  void WaitForNextFrame(int framesPerSecond);

 private:
  bool Make(const WindowOptions& options);
  bool TryMake(const WindowOptions& options);
  void LogOpening();
  void UpdateScreenSize();
  void Track(const SDL_WindowEvent& event);
  float PointsToPixels() const;
  bool FitsTheDevice();
  void SetIcon(const std::string& path);

  SdlInput input_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool quitRequested_ = false;
  bool showOnSwap_ = false;      // made hidden until its first frame is drawn
  bool shown_ = false;           // brought up by SwapBuffers
  bool minimized_ = false;       // minimised by the player
  bool hiddenByPlayer_ = false;  // hidden after it was shown
  std::uint64_t nextFrameTicks_ = 0;
  std::thread opener_;
  std::vector<std::string> openingLog_;  // lines the opening logs once it is finished
};

}  // namespace engine
