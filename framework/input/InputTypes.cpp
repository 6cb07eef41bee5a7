/*
 * Describes the input components and the PlayerScriptable asset to the engine's type registry.
 * Each registration ties a C++ type and its base to a name string, then lists fields as name and
 * member pointer pairs. InputControl is described first, as Joystick and SwerveInput both give it
 * as their base.
 */
#include "framework/input/InputTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/input/CharacterMovement.h"
#include "framework/input/Joystick.h"
#include "framework/input/SwerveInput.h"

namespace Vandrel {

void RegisterInputTypes() {
  engine::RegisterType<InputControl, engine::Component>("InputControl");
  using InputSystem::Joystick;
  // The fields listed are the stick's settings and its two scene objects. State worked out at run
  // time, such as startPoint, inputData and the cached rectangle size, is left out.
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
  engine::RegisterType<PlayerScriptable, engine::Asset>("PlayerScriptable")
      .Field("Speed", &PlayerScriptable::Speed)
      .Field("turnSmoothTime", &PlayerScriptable::turnSmoothTime);
  using Managers::Game::KTMonoBehaviour;
  // The named calls take nothing but the component, so each lambda fills the handler's event
  // argument with nullptr.
  engine::RegisterType<CharacterMovement, KTMonoBehaviour>("CharacterMovement")
      .Field("dynamicJoystick", &CharacterMovement::dynamicJoystick)
      .Field("_playerScriptable", &CharacterMovement::_playerScriptable)
      .Field("anim", &CharacterMovement::anim)
      .Call("StartPlayer", [](CharacterMovement& c) { c.StartPlayer(nullptr); })
      .Call("GetInTurret", [](CharacterMovement& c) { c.GetInTurret(nullptr); })
      .Call("GetOutTurret", [](CharacterMovement& c) { c.GetOutTurret(nullptr); });
}

}  // namespace Vandrel
