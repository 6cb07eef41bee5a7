#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace engine {

// What a UI pointer event handler is told: where the pointer is (screen pixels, origin at
// the bottom left), where the press began, and which objects the press and the pointer
// are on.
struct PointerEventData {
  Vector2 position;                 // the pointer now
  Vector2 pressPosition;            // where the present press began
  Vector2 delta;                    // movement since the last event
  int button = 0;                   // 0: the primary button or first touch
  Handle<GameObject> pointerPress;  // the object that received the press
  Handle<GameObject> pointerDrag;   // the object receiving drags
  Handle<GameObject> pointerEnter;  // the topmost raycast target under the pointer
  bool dragging = false;            // the pointer moved while pressed
};

}  // namespace engine
