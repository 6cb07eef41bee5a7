/*
 * Describes the utility components and one plain record to the type registry, so that content can
 * name them, set their fields and call their methods. RegisterUtilityTypes is the sole way in: it
 * registers the record and the event trigger itself, then runs one helper for the motion
 * components and one for the polygon and hierarchy components. The quoted names are what content
 * refers to, so a C++ member can be renamed freely as long as its string stays the same.
 */
#include "framework/utility/UtilityTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "framework/utility/ChaseCam.h"
#include "framework/utility/DepthTexture.h"
#include "framework/utility/HierarchyHighlighter.h"
#include "framework/utility/KTEventTrigger.h"
#include "framework/utility/KTVector2Int.h"
#include "framework/utility/PointGizmoHandler.h"
#include "framework/utility/PolygonTester.h"
#include "framework/utility/RotateAnimation.h"
#include "framework/utility/SimpleRotator.h"
#include "framework/utility/SineMoveAnimation.h"
#include "framework/utility/WaypointTest.h"

namespace Vandrel {

namespace {

using engine::Component;
using engine::RegisterType;

void RegisterMotionTypes() {
  using Utility::ChaseCam;
  // SetCameraMode is wrapped in a lambda that takes the mode as an int, while the other four
  // methods are bound directly by member pointer.
  RegisterType<ChaseCam, Component>("ChaseCam", "Vandrel.Utility.ChaseCam")
      .Field("lookAt", &ChaseCam::lookAt)
      .Field("moveTo", &ChaseCam::moveTo)
      .Field("rollTo", &ChaseCam::rollTo)
      .Field("chaseTime", &ChaseCam::chaseTime)
      .Field("shakeDuration", &ChaseCam::shakeDuration)
      .Field("shakeAmount", &ChaseCam::shakeAmount)
      .Field("decreaseFactor", &ChaseCam::decreaseFactor)
      .Method("Shake", &ChaseCam::Shake)
      .Method("Finish", &ChaseCam::Finish)
      .Method("DisableRotation", &ChaseCam::DisableRotation)
      .Method("EnableRotation", &ChaseCam::EnableRotation)
      .Call<int>("SetCameraMode", [](ChaseCam& cam, int mode) { cam.SetCameraMode(mode); });
  RegisterType<Utility::SimpleRotator, Component>("SimpleRotator", "Vandrel.Utility.SimpleRotator")
      .Field("rotationSpeed", &Utility::SimpleRotator::rotationSpeed);
  RegisterType<RotateAnimation, Component>("RotateAnimation")
      .Field("speed", &RotateAnimation::speed)
      .Field("offset", &RotateAnimation::offset)
      .Field("from", &RotateAnimation::from)
      .Field("to", &RotateAnimation::to)
      .Field("ease", &RotateAnimation::ease);
  // The updater member is left out because OnEnable creates it at run time. Speed defaults to 0,
  // which holds the wave at its start, so Step then writes the same point every frame.
  RegisterType<SineMoveAnimation, Component>("SineMoveAnimation")
      .Field("speed", &SineMoveAnimation::speed)
      .Field("startPos", &SineMoveAnimation::startPos)
      .Field("endPos", &SineMoveAnimation::endPos)
      .Field("ease", &SineMoveAnimation::ease);
  // The order of the waypoints list is the order of travel. Progress through it is private and not
  // described here.
  RegisterType<WaypointTest, Component>("WaypointTest")
      .Field("waypoints", &WaypointTest::waypoints)
      .Field("speed", &WaypointTest::speed)
      .Field("curve", &WaypointTest::curve);
  // Registered by name alone, with no fields or methods described.
  RegisterType<DepthTexture, Component>("DepthTexture");
}

void RegisterPolygonTypes() {
  using Utility::Triangulator::PointGizmoHandler;
  using Utility::Triangulator::PolygonTester;
  RegisterType<PointGizmoHandler, Component>("PointGizmoHandler",
                                             "Vandrel.Utility.Triangulator.PointGizmoHandler")
      .Field("vertices", &PointGizmoHandler::vertices)
      .Field("textureMaterial", &PointGizmoHandler::textureMaterial);
  RegisterType<PolygonTester, Component>("PolygonTester",
                                         "Vandrel.Utility.Triangulator.PolygonTester")
      .Field("handler", &PolygonTester::handler)
      .Method("DoTriangulate", &PolygonTester::DoTriangulate);
  using Scripts::Utility::HierarchyHighlighter;
  // Its qualified name starts with Scripts, following its own namespace, unlike the Vandrel names
  // used for the other qualified types here.
  RegisterType<HierarchyHighlighter, Component>("HierarchyHighlighter",
                                                "Scripts.Utility.HierarchyHighlighter")
      .Field("Text_Color", &HierarchyHighlighter::Text_Color)
      .Field("TextStyle", &HierarchyHighlighter::TextStyle)
      .Field("Background_Color", &HierarchyHighlighter::Background_Color)
      .Field("Custom_Inactive_Colors", &HierarchyHighlighter::Custom_Inactive_Colors)
      .Field("Text_Color_Inactive", &HierarchyHighlighter::Text_Color_Inactive)
      .Field("TextStyle_Inactive", &HierarchyHighlighter::TextStyle_Inactive)
      .Field("Background_Color_Inactive", &HierarchyHighlighter::Background_Color_Inactive);
}

}  // namespace

void RegisterUtilityTypes() {
  using engine::RegisterType;
  // A plain value record, so it is registered without the Component base that the other types
  // name.
  RegisterType<Utility::KTVector2Int>("KTVector2Int", "Vandrel.Utility.KTVector2Int")
      .Field("X", &Utility::KTVector2Int::X)
      .Field("Y", &Utility::KTVector2Int::Y);
  RegisterType<Utility::KTEventTrigger, engine::Component>("KTEventTrigger",
                                                           "Vandrel.Utility.KTEventTrigger")
      .Field("myEvent", &Utility::KTEventTrigger::myEvent)
      .Method("Raise", &Utility::KTEventTrigger::Raise);
  // Both helpers are local to this file and reached only from here; a new component has to be
  // added to one of them or to this function to be registered with the rest.
  RegisterMotionTypes();
  RegisterPolygonTypes();
}

}  // namespace Vandrel
