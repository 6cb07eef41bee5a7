#pragma once

namespace engine {

// Registers the virtual cameras for content: VirtualCamera (lens, follow, lookAt,
// followOffset, followDamping, lookAtDamping), CameraBrain (defaultBlend, ignoreTimeScale)
// and the Lens and CameraBlend records with the BlendStyle enum. Called by
// EngineTypes::Register.
class VcamTypes {
 public:
  // Registers everything (again: registration may run more than once).
  static void Register();
};

}  // namespace engine
