/*
 * Describes the scenery classes to the engine's type registry, giving each class a string name and
 * pairing each registered member's name with its member pointer. It runs no scenery logic itself.
 * Content meets these members under the strings, so a C++ rename leaves content alone as long as
 * the string stays the same.
 */
#include "gameplay/scenery/SceneryTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/scenery/CameraController.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/scenery/ColorBP.h"
#include "gameplay/scenery/ColorController.h"
#include "gameplay/scenery/ColorPalette.h"

void RegisterSceneryTypes() {
  using engine::RegisterType;
  // The second template argument is the base class; ChangeCamera is the one method registered
  // here, the rest are data fields.
  RegisterType<CameraSystem, Vandrel::Managers::Game::KTMonoBehaviour>("CameraSystem")
      .Field("Vcams", &CameraSystem::Vcams)
      .Field("TopPos", &CameraSystem::TopPos)
      .Field("BottomPos", &CameraSystem::BottomPos)
      .Method("ChangeCamera", &CameraSystem::ChangeCamera);
  RegisterType<CameraController, engine::Component>("CameraController")
      .Field("target", &CameraController::target)
      .Field("smoothSpeed", &CameraController::smoothSpeed)
      .Field("offset", &CameraController::offset);
  // Registered without a base: a plain value, held in the `colors` lists of both ColorPalette and
  // ColorController.
  RegisterType<ColorBP>("ColorBP")
      .Field("blockColor", &ColorBP::blockColor)
      .Field("TopColor", &ColorBP::TopColor)
      .Field("BottomColor", &ColorBP::BottomColor);
  RegisterType<ColorPalette, engine::Asset>("ColorPalette").Field("colors", &ColorPalette::colors);
  // Running state such as time and the blend indices is registered along with the settings. A
  // field added to the class needs its own line here.
  RegisterType<ColorController, engine::Component>("ColorController")
      .Field("colorPalette", &ColorController::colorPalette)
      .Field("colors", &ColorController::colors)
      .Field("delta", &ColorController::delta)
      .Field("time", &ColorController::time)
      .Field("blockIndexFrom", &ColorController::blockIndexFrom)
      .Field("blockIndexTo", &ColorController::blockIndexTo)
      .Field("backgroundMat", &ColorController::backgroundMat)
      .Field("bgTransitionSpeed", &ColorController::bgTransitionSpeed)
      .Field("bgTopColor", &ColorController::bgTopColor)
      .Field("bgBottomColor", &ColorController::bgBottomColor)
      .Field("topBGTo", &ColorController::topBGTo)
      .Field("bottomBGTo", &ColorController::bottomBGTo)
      .Field("bgIndexFrom", &ColorController::bgIndexFrom)
      .Field("bgIndexTo", &ColorController::bgIndexTo);
}
