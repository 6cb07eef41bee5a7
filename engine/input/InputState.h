#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"
#include "engine/input/Input.h"

namespace engine {

class World;

// The per-world input state behind Input: queued events are applied at the frame's Input
// phase, after the one-frame flags of the previous frame are cleared; pointer presses on
// colliders (ColliderPointer) are sent right after.
class InputState : public WorldService {
 public:
  explicit InputState(World& world);

  void Queue(const InputEvent& event) { queued_.push_back(event); }
  // Clears the one-frame flags and applies the queued events (the Input phase).
  void BeginFrame();

  Vector2 pointer;
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  std::set<std::string, std::less<>> keysHeld;
  std::set<std::string, std::less<>> keysDown;
  std::set<std::string, std::less<>> keysUp;

 private:
  void Apply(const InputEvent& event);

  World& world_;
  FrameHook hook_;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applying_;
};

}  // namespace engine
