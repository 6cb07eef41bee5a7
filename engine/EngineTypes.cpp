/*
 * Runs the type registration of the engine's modules, core first and device last, once per
 * process; later calls return at once.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/vcam/VcamTypes.h"

namespace engine {

void RegisterEngineTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the calls below, so a nested call from one of them would return instead of
  // recursing.
  registered = true;
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterTweenTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAnimTypes();
  RegisterVcamTypes();
  RegisterAudioTypes();
  RegisterDeviceTypes();
}

}  // namespace engine
