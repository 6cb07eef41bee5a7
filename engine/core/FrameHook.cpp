/*
 * Registers work with a World and keeps the returned id, which Reset hands back to remove it;
 * moves carry the pair over and leave the source empty.
 */
#include "engine/core/FrameHook.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

FrameHook::FrameHook(World& world, FramePhase phase, int order, std::function<void()> work)
    : world_(&world), id_(world.AddHook(phase, std::move(work), order)) {}

FrameHook& FrameHook::operator=(const FrameHook&) {
  Reset();
  return *this;
}

FrameHook::FrameHook(FrameHook&& other) noexcept
    : world_(std::exchange(other.world_, nullptr)), id_(std::exchange(other.id_, 0)) {}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
  // Without this test a self-move would remove the hook being kept.
  if (this != &other) {
    Reset();
    world_ = std::exchange(other.world_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

FrameHook::~FrameHook() {
  Reset();
}

void FrameHook::Reset() {
  if (world_) world_->RemoveHook(id_);
  world_ = nullptr;
  id_ = 0;
}

}  // namespace engine
