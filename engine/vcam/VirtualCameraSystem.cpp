/*
 * Keeps the enabled cameras in the order they were switched on and, from a frame hook, gives the
 * latest one to each registered brain. Components add and remove themselves through OnEnable and
 * OnDisable, and the lists hold handles, so a destroyed object reads as empty instead of dangling.
 */
#include "engine/vcam/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {
namespace {

// Also drops entries whose object is gone, so each change to a list cleans it up.
template <class T>
void Forget(std::vector<Handle<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [item](const Handle<T>& entry) { return !entry || entry == item; }),
             list.end());
}

}  // namespace

VirtualCameraSystem::VirtualCameraSystem(World& world)
    : world_(world),
      hook_(world, FramePhase::CameraBrain, HookOrder::kCameraBrain, [this] { UpdateBrains(); }) {}

// Searching from the back means that when the latest camera is switched off, the one enabled
// before it becomes live again.
VirtualCamera* VirtualCameraSystem::LiveCamera() const {
  for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
    if (VirtualCamera* camera = it->get()) return camera;
  }
  return nullptr;
}

// Removing first moves a camera that is already listed to the end and keeps it from being listed
// twice.
void VirtualCameraSystem::Activate(VirtualCamera& camera) {
  Forget(active_, &camera);
  active_.emplace_back(&camera);
}

void VirtualCameraSystem::Deactivate(VirtualCamera& camera) {
  Forget(active_, &camera);
}

void VirtualCameraSystem::AddBrain(CameraBrain& brain) {
  Forget(brains_, &brain);
  brains_.emplace_back(&brain);
}

void VirtualCameraSystem::RemoveBrain(CameraBrain& brain) {
  Forget(brains_, &brain);
}

void VirtualCameraSystem::UpdateBrains() {
  // Chosen once, so the brains all get the same camera this frame.
  VirtualCamera* live = LiveCamera();
  const WorldClocks& clocks = world_.clocks();
  // Indexing with the size read again on each pass stays valid if an `applyLens` callback adds a
  // brain and the vector reallocates.
  for (size_t i = 0; i < brains_.size(); ++i) {
    CameraBrain* brain = brains_[i].get();
    if (!brain) continue;
    brain->UpdateBrain(live, brain->ignoreTimeScale ? clocks.unscaledDeltaTime : clocks.deltaTime);
  }
}

}  // namespace engine
