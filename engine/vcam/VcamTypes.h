#pragma once

namespace engine {

// Registers the virtual cameras for content: VirtualCamera (lens, follow, lookAt,
// followOffset, followDamping, lookAtDamping), CameraBrain (defaultBlend, ignoreTimeScale)
// and the Lens and CameraBlend records with the BlendStyle enum.
void RegisterVcamTypes();

}  // namespace engine
