#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

// One input event, queued by the window, a replay or a test, and applied at the Input
// phase of the next frame. Positions are window pixels with the origin at the bottom left.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  Kind kind = Kind::PointerMove;
  Vector2 position;  // pointer events
  std::string key;   // key events: lower-case names such as "a", "space", "left", "escape"
};

// The pointer (mouse or first touch) and the keys as the game reads them each frame.
// "Down" and "Up" hold for the one frame in which the press or release was applied.
class Input {
 public:
  // Pointer position in pixels, origin at the bottom left of the window.
  static Vector2 mousePosition();
  // Primary button (0) held, pressed this frame, released this frame; other buttons read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Keys by name (see InputEvent): held, pressed this frame, released this frame.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);

  // Queues an event for the current world; it takes effect at the next frame's Input phase.
  static void Queue(const InputEvent& event);
  // Shorthands for tests and replays.
  static void QueuePointerDown(Vector2 position);
  static void QueuePointerMove(Vector2 position);
  static void QueuePointerUp(Vector2 position);
  static void QueueKeyDown(const std::string& key);
  static void QueueKeyUp(const std::string& key);
};

}  // namespace engine
