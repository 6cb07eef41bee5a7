#include "framework/input/InputTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/input/Joystick.h"
#include "framework/input/SwerveInput.h"

namespace Vandrel {
namespace {

using engine::Ease;

// The tweening library's eases by name, for the joystick's show and hide eases.
void RegisterEases() {
  engine::RegisterEnum<Ease>("Ease")
      .Value("Linear", Ease::Linear)
      .Value("InSine", Ease::InSine)
      .Value("OutSine", Ease::OutSine)
      .Value("InOutSine", Ease::InOutSine)
      .Value("InQuad", Ease::InQuad)
      .Value("OutQuad", Ease::OutQuad)
      .Value("InOutQuad", Ease::InOutQuad)
      .Value("InCubic", Ease::InCubic)
      .Value("OutCubic", Ease::OutCubic)
      .Value("InOutCubic", Ease::InOutCubic)
      .Value("InQuart", Ease::InQuart)
      .Value("OutQuart", Ease::OutQuart)
      .Value("InOutQuart", Ease::InOutQuart)
      .Value("InQuint", Ease::InQuint)
      .Value("OutQuint", Ease::OutQuint)
      .Value("InOutQuint", Ease::InOutQuint)
      .Value("InExpo", Ease::InExpo)
      .Value("OutExpo", Ease::OutExpo)
      .Value("InOutExpo", Ease::InOutExpo)
      .Value("InCirc", Ease::InCirc)
      .Value("OutCirc", Ease::OutCirc)
      .Value("InOutCirc", Ease::InOutCirc)
      .Value("InBack", Ease::InBack)
      .Value("OutBack", Ease::OutBack)
      .Value("InOutBack", Ease::InOutBack)
      .Value("InElastic", Ease::InElastic)
      .Value("OutElastic", Ease::OutElastic)
      .Value("InOutElastic", Ease::InOutElastic)
      .Value("InBounce", Ease::InBounce)
      .Value("OutBounce", Ease::OutBounce)
      .Value("InOutBounce", Ease::InOutBounce);
}

}  // namespace

void RegisterInputTypes() {
  // The engine may come to name its eases itself; registering again would only repeat it.
  if (!engine::TypeOf<Ease>().described) RegisterEases();
  using InputSystem::Joystick;
  engine::RegisterType<Joystick, InputControl>("Joystick", "Vandrel.InputSystem.Joystick")
      .Field("handlerRange", &Joystick::handlerRange)
      .Field("background", &Joystick::background)
      .Field("handler", &Joystick::handler)
      .Field("moveable", &Joystick::moveable)
      .Field("showGraphics", &Joystick::showGraphics)
      .Field("animated", &Joystick::animated)
      .Field("showDuration", &Joystick::showDuration)
      .Field("showEase", &Joystick::showEase)
      .Field("hideEase", &Joystick::hideEase)
      .Field("overShoot", &Joystick::overShoot);
  using InputSystem::SwerveInput;
  engine::RegisterType<SwerveInput, InputControl>("SwerveInput", "Vandrel.InputSystem.SwerveInput")
      .Field("sensitivity", &SwerveInput::sensitivity);
}

}  // namespace Vandrel
