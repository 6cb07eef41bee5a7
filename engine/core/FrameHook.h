#pragma once

#include <functional>

#include "engine/core/FramePhase.h"

namespace engine {

class World;

// Work added to one phase of every frame of a world, for as long as the handle lives: the
// hook is removed when the handle is destroyed, reset or assigned another hook. A copy
// holds no hook (a copied component hooks itself again when it is enabled).
class FrameHook {
 public:
  FrameHook() = default;
  // Adds `work` to `phase` of `world` at `order` (one of the HookOrder constants).
  FrameHook(World& world, FramePhase phase, int order, std::function<void()> work);
  FrameHook(const FrameHook&) : FrameHook() {}
  FrameHook& operator=(const FrameHook&);
  FrameHook(FrameHook&& other) noexcept;
  FrameHook& operator=(FrameHook&& other) noexcept;
  ~FrameHook();

  // Removes the hook now; harmless when there is none.
  void Reset();
  // Whether a hook is in place.
  explicit operator bool() const { return world_ != nullptr; }

 private:
  World* world_ = nullptr;
  int id_ = 0;
};

}  // namespace engine
