/*
 * Ties the names used in content to the members of the virtual camera components and the records
 * they hold. The enum and the two records are described first, then the components whose fields
 * use them.
 */
#include "engine/vcam/VcamTypes.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void RegisterVcamTypes() {
  // The strings are separate from the C++ names: renaming an enumerator leaves content alone,
  // while changing a string breaks content that uses it.
  RegisterEnum<BlendStyle>("BlendStyle")
      .Value("Cut", BlendStyle::Cut)
      .Value("Linear", BlendStyle::Linear)
      .Value("EaseInOut", BlendStyle::EaseInOut)
      .Value("EaseIn", BlendStyle::EaseIn)
      .Value("EaseOut", BlendStyle::EaseOut);
  RegisterType<CameraBlend>("CameraBlend")
      .Field("style", &CameraBlend::style)
      .Field("time", &CameraBlend::time);
  RegisterType<Lens>("Lens")
      .Field("fieldOfView", &Lens::fieldOfView)
      .Field("orthographicSize", &Lens::orthographicSize)
      .Field("orthographic", &Lens::orthographic)
      .Field("minimumWidth", &Lens::minimumWidth);
  RegisterType<VirtualCamera, Component>("VirtualCamera")
      .Field("lens", &VirtualCamera::lens)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("followDamping", &VirtualCamera::followDamping)
      .Field("lookAtDamping", &VirtualCamera::lookAtDamping);
  // `applyLens` is not among the fields, so it can only be set from code.
  RegisterType<CameraBrain, Component>("CameraBrain")
      .Field("defaultBlend", &CameraBrain::defaultBlend)
      .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
