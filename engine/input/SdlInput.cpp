/*
 * Converts SDL mouse, touch, key and resize events into the engine's input events. Feed passes
 * each event to Translate, which hands it to the helper for its kind, and queues the result only
 * when that returns true. Mouse and finger positions both go through FromWindow, so they share one
 * flip and one scale. Finger tracking and window size persist between events, so resizes must be
 * fed here too.
 */
#include "engine/input/SdlInput.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

std::string LowerCase(const char* text) {
  std::string name = text ? text : "";
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which UTF-8 names can contain.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

SdlInput::SdlInput(int windowWidth, int windowHeight)
    : width_(windowWidth), height_(windowHeight) {}

void SdlInput::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
}

Vector2 SdlInput::FromWindow(float x, float y) const {
  // The flip is done in window points before scaling: with height 600 and scale 2, y = 0 gives 599
  // and then 1198.
  return Vector2(x * scale_, (static_cast<float>(height_ - 1) - y) * scale_);
}

bool SdlInput::Translate(const SDL_Event& event, InputEvent& out) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateMouse(event, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event, out);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(event.window.data1, event.window.data2);
      }
      return false;
    default:
      return false;
  }
}

bool SdlInput::Feed(const SDL_Event& event) {
  InputEvent translated;
  // On false the event may be partly filled in, so it must not be used.
  if (!Translate(event, translated)) return false;
  Input::Queue(translated);
  return true;
}

bool SdlInput::TranslateMouse(const SDL_Event& event, InputEvent& out) const {
  if (event.type == SDL_MOUSEMOTION) {
    // SDL also reports touches as mouse events; the finger events already cover those.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
    out.kind = InputEvent::Kind::PointerMove;
    out.position =
        FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    return true;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
    return false;
  }
  out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                               : InputEvent::Kind::PointerUp;
  out.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  return true;
}

bool SdlInput::TranslateFinger(const SDL_Event& event, InputEvent& out) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (event.type == SDL_FINGERDOWN) {
    // While one finger drives the pointer, others are ignored. If it lifts first, those still down
    // stay ignored until a new finger-down event.
    if (fingerDown_) return false;
    fingerDown_ = true;
    finger_ = touch.fingerId;
    out.kind = InputEvent::Kind::PointerDown;
  } else {
    if (!fingerDown_ || touch.fingerId != finger_) return false;
    if (event.type == SDL_FINGERUP) {
      fingerDown_ = false;
      out.kind = InputEvent::Kind::PointerUp;
    } else {
      out.kind = InputEvent::Kind::PointerMove;
    }
  }
  // Finger positions are 0..1 across the window; 1 is the last pixel row or column.
  out.position = FromWindow(touch.x * static_cast<float>(width_ - 1),
                            touch.y * static_cast<float>(height_ - 1));
  return true;
}

bool SdlInput::TranslateKey(const SDL_Event& event, InputEvent& out) const {
  // Held keys make SDL send repeats; only the first press passes.
  if (event.key.repeat != 0) return false;
  out.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  out.key = LowerCase(SDL_GetKeyName(event.key.keysym.sym));
  // SDL returns an empty name for keys it has no name for, and those are dropped.
  return !out.key.empty();
}

}  // namespace engine
