#pragma once

#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

namespace engine {

class CameraBrain;
class VirtualCamera;
class World;

// The world's virtual cameras and camera brains. Cameras report when they are switched on
// and off; at the CameraBrain phase (after every LateUpdate) each brain is shown the live
// camera, the one switched on most recently of those still on. Only that moment counts, so
// switching cameras several times within a frame leaves only the last choice.
class VirtualCameraSystem : public WorldService {
 public:
  explicit VirtualCameraSystem(World& world);

  // The camera the brains show: the last one enabled on an active object, or nullptr.
  VirtualCamera* LiveCamera() const;
  // Puts a camera on top of the choice (it is now the latest switched on).
  void Activate(VirtualCamera& camera);
  // Takes a camera out of the choice.
  void Deactivate(VirtualCamera& camera);
  // Brains are posed every frame while registered.
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);
  // Poses every brain for this frame (the CameraBrain phase).
  void UpdateBrains();

 private:
  World& world_;
  FrameHook hook_;
  std::vector<Handle<VirtualCamera>> active_;  // in the order they were switched on
  std::vector<Handle<CameraBrain>> brains_;
};

}  // namespace engine
