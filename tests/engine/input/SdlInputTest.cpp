/*
 * Passes hand-built SDL events to SdlInput and checks the InputEvent that Translate fills in, or
 * what Input reports after Feed and a world step. SDL counts y down from the top and the engine
 * counts it up from the bottom, so positions are flipped using the window height, which resize
 * events update. Mouse and touch share one pointer: the first finger down owns it until it lifts,
 * and the mouse events SDL makes from touches are dropped.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace engine {
namespace {

// With these sizes the last pixel is (800, 600), so the finger fractions in the table fall on
// whole pixels: 0.5 gives (400, 300), and 0.25 from the top is row 150, or 450 after the flip.
constexpr int kWidth = 801;
constexpr int kHeight = 601;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// For a row with translated false only the return value is checked, and the kind, position and key
// are ignored.
struct SdlCase {
  const char* name;
  SDL_Event event;
  bool translated;
  InputEvent::Kind kind;
  Vector2 position;
  const char* key;
};

TEST(SdlInputTest, TranslationTable) {
  // The flip is height - 1 - y: row 0 becomes 600, row 600 becomes 0 and row 100 becomes 500.
  const SdlCase cases[] = {
      {"left press on the top row",
       MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0),
       true,
       InputEvent::Kind::PointerDown,
       {10, kHeight - 1},
       ""},
      {"left release on the bottom row",
       MouseButton(SDL_MOUSEBUTTONUP, 10, kHeight - 1),
       true,
       InputEvent::Kind::PointerUp,
       {10, 0},
       ""},
      {"motion", MouseMotion(5, 100), true, InputEvent::Kind::PointerMove, {5, kHeight - 101}, ""},
      {"right button is not the pointer",
       MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
       false,
       {},
       {},
       ""},
      {"mouse copy of a touch is dropped",
       MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       false,
       {},
       {},
       ""},
      {"mouse motion copy of a touch is dropped",
       MouseMotion(1, 1, SDL_TOUCH_MOUSEID),
       false,
       {},
       {},
       ""},
      {"finger at the centre",
       Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
       true,
       InputEvent::Kind::PointerDown,
       {400, 300},
       ""},
      {"finger near the top left",
       Finger(SDL_FINGERDOWN, 7, 0.0f, 0.25f),
       true,
       InputEvent::Kind::PointerDown,
       {0, 450},
       ""},
      {"letter key", Key(SDL_KEYDOWN, SDLK_a), true, InputEvent::Kind::KeyDown, {}, "a"},
      {"space", Key(SDL_KEYUP, SDLK_SPACE), true, InputEvent::Kind::KeyUp, {}, "space"},
      {"arrow", Key(SDL_KEYDOWN, SDLK_LEFT), true, InputEvent::Kind::KeyDown, {}, "left"},
      {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), true, InputEvent::Kind::KeyDown, {}, "escape"},
      {"held key repeats are dropped", Key(SDL_KEYDOWN, SDLK_a, 1), false, {}, {}, ""},
  };
  for (const SdlCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new SdlInput for each row, because the finger rows press without lifting and a finger
    // still down would block the next one.
    SdlInput sdl(kWidth, kHeight);
    InputEvent out;
    ASSERT_EQ(sdl.Translate(c.event, out), c.translated);
    if (!c.translated) continue;
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.position, c.position);
    EXPECT_EQ(out.key, c.key);
  }
}

TEST(SdlInputTest, OnlyTheFirstFingerDrivesThePointer) {
  SdlInput sdl(kWidth, kHeight);
  InputEvent out;
  ASSERT_TRUE(sdl.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), out));
  EXPECT_FALSE(sdl.Translate(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), out));
  EXPECT_FALSE(sdl.Translate(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), out));
  ASSERT_TRUE(sdl.Translate(Finger(SDL_FINGERMOTION, 1, 1.0f, 1.0f), out));
  EXPECT_EQ(out.kind, InputEvent::Kind::PointerMove);
  // A fraction of 1 maps to the last pixel, 800, not to the width of 801, and the bottom edge
  // becomes y 0.
  EXPECT_EQ(out.position, Vector2(kWidth - 1, 0));
  // Lifting a finger that does not own the pointer must not end the press of the one that does.
  EXPECT_FALSE(sdl.Translate(Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), out));
  ASSERT_TRUE(sdl.Translate(Finger(SDL_FINGERUP, 1, 1.0f, 1.0f), out));
  EXPECT_EQ(out.kind, InputEvent::Kind::PointerUp);
  ASSERT_TRUE(sdl.Translate(Finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f), out))
      << "a new first finger after all lifted";
  EXPECT_EQ(out.position, Vector2(0, 0));
}

TEST(SdlInputTest, ResizeChangesTheFlip) {
  SdlInput sdl(kWidth, kHeight);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 300;
  resize.window.data2 = 200;
  InputEvent out;
  // A resize yields no input event, hence false, but the new height is stored all the same.
  EXPECT_FALSE(sdl.Translate(resize, out));
  EXPECT_EQ(sdl.windowHeight(), 200);
  ASSERT_TRUE(sdl.Translate(MouseMotion(0, 0), out));
  // 200 - 1 - 0 is 199. With the height from the constructor it would be 600.
  EXPECT_EQ(out.position, Vector2(0, 199));
}

// Fed events reach Input at the next frame, flipped once.
TEST(SdlInputTest, FedEventsReachInputFlippedOnce) {
  World world;
  SdlInput sdl(kWidth, kHeight);
  EXPECT_TRUE(sdl.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 100)));
  EXPECT_TRUE(sdl.Feed(Key(SDL_KEYDOWN, SDLK_SPACE)));
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Row 100 becomes 500. A second flip on the way to Input would turn it back into 100.
  EXPECT_EQ(Input::mousePosition(), Vector2(20, kHeight - 101));
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(sdl.Feed(MouseButton(SDL_MOUSEBUTTONUP, 20, 100)));
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
}  // namespace engine
