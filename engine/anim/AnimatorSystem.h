#pragma once

#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

namespace engine {

class Animator;
class World;

// The animators of one world: advances every enabled one once a frame, in the frame's tween
// phase after the tweens (so a property both tweened and animated shows the animation), on
// the clock each animator follows.
class AnimatorSystem : public WorldService {
 public:
  explicit AnimatorSystem(World& world);

  // Puts an enabled animator on the list (Animator::OnEnable does).
  void Add(Animator* animator);
  // One frame of every listed animator; disabled or destroyed ones leave the list.
  void Update();
  // Animators on the list.
  int count() const { return static_cast<int>(animators_.size()); }

 private:
  World& world_;
  FrameHook hook_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
