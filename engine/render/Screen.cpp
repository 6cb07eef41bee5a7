/*
 * Answers questions about the screen from the current world's ScreenState, looked up afresh on
 * each call. Without a current world, reads give the default size and writes are dropped.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/ScreenState.h"

namespace engine {
namespace {

ScreenState* State() {
  World* world = World::Current();
  return world ? &world->Service<ScreenState>() : nullptr;
}

}  // namespace

int Screen::width() {
  ScreenState* state = State();
  return state ? state->width : ScreenState::kDefaultWidth;
}

int Screen::height() {
  ScreenState* state = State();
  return state ? state->height : ScreenState::kDefaultHeight;
}

// The left and bottom edges are clamped first and then serve as lower limits for the right and
// top, so large insets cannot turn the area inside out. With width 100, left inset 70 and right
// inset 50, both edges land at 70 and the width is 0.
Rect Screen::safeArea() {
  ScreenState* state = State();
  if (!state) return Rect(0, 0, ScreenState::kDefaultWidth, ScreenState::kDefaultHeight);
  const float w = static_cast<float>(state->width), h = static_cast<float>(state->height);
  const float left = std::clamp(state->insetLeft, 0.0f, w);
  const float bottom = std::clamp(state->insetBottom, 0.0f, h);
  const float right = std::clamp(w - state->insetRight, left, w);
  const float top = std::clamp(h - state->insetTop, bottom, h);
  return Rect::MinMaxRect(left, bottom, right, top);
}

void Screen::SetResolution(int width, int height) {
  if (ScreenState* state = State()) {
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
  }
}

// Insets are stored as given and clamped only when read, so they adapt to later size changes.
void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
  if (ScreenState* state = State()) {
    state->insetLeft = left;
    state->insetBottom = bottom;
    state->insetRight = right;
    state->insetTop = top;
  }
}

}  // namespace engine
