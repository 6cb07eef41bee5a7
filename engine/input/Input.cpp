/*
 * Answers the game's per-frame input questions from the current world's InputState and forwards
 * new events to it. Queries only read state that the Input phase has already applied, so an event
 * queued now changes no answer until that phase runs. Without a world, queries return false or a
 * default position and queued events are dropped.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState* State() {
  World* world = World::Current();
  return world ? &world->Service<InputState>() : nullptr;
}

bool Has(const std::set<std::string, std::less<>>& keys, std::string_view name) {
  // The set's transparent comparator lets a string_view be looked up without building a string.
  // The match is exact, so "A" does not find "a".
  return keys.find(name) != keys.end();
}

}  // namespace

Vector2 Input::mousePosition() {
  InputState* state = State();
  return state ? state->pointer : Vector2();
}

bool Input::GetMouseButton(int button) {
  InputState* state = State();
  return button == 0 && state && state->held;
}

bool Input::GetMouseButtonDown(int button) {
  InputState* state = State();
  return button == 0 && state && state->pressedThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
  InputState* state = State();
  return button == 0 && state && state->releasedThisFrame;
}

bool Input::GetKey(std::string_view name) {
  InputState* state = State();
  return state && Has(state->keysHeld, name);
}

bool Input::GetKeyDown(std::string_view name) {
  // Can be true while GetKey is false: a press and release applied in the same frame leave the key
  // in keysDown and keysUp but not in keysHeld.
  InputState* state = State();
  return state && Has(state->keysDown, name);
}

bool Input::GetKeyUp(std::string_view name) {
  InputState* state = State();
  return state && Has(state->keysUp, name);
}

void Input::Queue(const InputEvent& event) {
  if (InputState* state = State()) state->Queue(event);
}

void Input::QueuePointerDown(Vector2 position) {
  Queue({InputEvent::Kind::PointerDown, position, {}});
}

void Input::QueuePointerMove(Vector2 position) {
  Queue({InputEvent::Kind::PointerMove, position, {}});
}

void Input::QueuePointerUp(Vector2 position) {
  Queue({InputEvent::Kind::PointerUp, position, {}});
}

void Input::QueueKeyDown(const std::string& key) {
  Queue({InputEvent::Kind::KeyDown, {}, key});
}

void Input::QueueKeyUp(const std::string& key) {
  Queue({InputEvent::Kind::KeyUp, {}, key});
}

}  // namespace engine
