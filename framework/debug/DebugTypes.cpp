/*
 * Registers the debug components with the engine's type system, giving each a name and, where it
 * has wirable members, their field names. The strings are separate from the C++ identifiers, so
 * renaming a member does not rename its field for content that refers to it.
 */
#include "framework/debug/DebugTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/debug/DemoStarter.h"
#include "framework/debug/FPSText.h"
#include "framework/debug/KTDebuggerCanvas.h"
#include "framework/debug/KTDebuggerProgress.h"

namespace Vandrel {

void RegisterDebugTypes() {
  using engine::Component;
  using engine::RegisterType;
  using Utility::Debugger::KTDebuggerCanvas;
  RegisterType<KTDebuggerCanvas, Component>("KTDebuggerCanvas",
                                            "Vandrel.Utility.Debugger.KTDebuggerCanvas")
      .Field("progressPrefab", &KTDebuggerCanvas::progressPrefab);
  // Declared outside any namespace, so it is registered without a dotted full name.
  RegisterType<KTDebuggerProgress, Component>("KTDebuggerProgress")
      .Field("slider", &KTDebuggerProgress::slider)
      .Field("title", &KTDebuggerProgress::title);
  RegisterType<Utility::FPSText, Component>("FPSText", "Vandrel.Utility.FPSText")
      .Field("fpsText", &Utility::FPSText::fpsText)
      .Field("deltaTime", &Utility::FPSText::deltaTime);
  // Has no fields to wire: the overlay makes its canvas and texts itself in Awake.
  RegisterType<Utility::Debugger::DebugOverlay, Component>("DebugOverlay",
                                                           "Vandrel.Utility.Debugger.DebugOverlay");
  RegisterType<Utility::Debugger::DemoStarter, Component>("DemoStarter",
                                                          "Vandrel.Utility.Debugger.DemoStarter")
      .Field("onStart", &Utility::Debugger::DemoStarter::onStart);
}

}  // namespace Vandrel
