#pragma once

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

// Turns the window's SDL events into input events: the left mouse button and the first
// finger on a touch screen both drive the pointer, keys go by their lower-case SDL names.
// SDL counts pixel rows from the top; the pointer counts them from the bottom, so y is
// flipped here, once: row r of a window h rows tall becomes h - 1 - r. On a HiDPI screen SDL
// reports points; `pixelsPerPoint` turns them into the drawable's pixels.
class SdlInput {
 public:
  // The window's size in pixels (what SDL reports mouse positions in).
  explicit SdlInput(int windowWidth = 0, int windowHeight = 0);
  // Follows the window when its size changes (resize events do this by themselves).
  void SetWindowSize(int width, int height);
  // Pixels of the drawing surface per window point (1 unless the screen is HiDPI).
  void SetPixelsPerPoint(float scale) { scale_ = scale > 0 ? scale : 1.0f; }
  // The height the flip uses.
  int windowHeight() const { return height_; }

  // Translates one SDL event; false when it means nothing to the pointer or the keys
  // (a resize only updates the size).
  bool Translate(const SDL_Event& event, InputEvent& out);
  // Translates and queues the result for the current world's next Input phase.
  bool Feed(const SDL_Event& event);

 private:
  bool TranslateMouse(const SDL_Event& event, InputEvent& out) const;
  bool TranslateFinger(const SDL_Event& event, InputEvent& out);
  bool TranslateKey(const SDL_Event& event, InputEvent& out) const;
  Vector2 FromWindow(float x, float y) const;

  int width_;
  int height_;
  float scale_ = 1.0f;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;  // the finger that drives the pointer while one is down
};

}  // namespace engine
