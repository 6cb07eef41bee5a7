#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/debug/KTDebuggerCanvas.h"

namespace Vandrel::Utility::Debugger {

// Counts of the running level that only the gameplay knows.
struct DebugGameCounts {
  int carsWaiting = 0;     // cars standing in the ports' lines
  int ferriesSailing = 0;  // ferries under way
};

// The developer's overlay of a run with --debug: the frame rate and a few live values of the
// game (level, balance, cars waiting, ferries sailing) at the screen's corners, drawn through
// a KTDebuggerCanvas it makes on its own object. Without --debug it makes nothing.
class DebugOverlay : public engine::Component {
 public:
  using CountsProvider = std::function<DebugGameCounts()>;

  // Lets the gameplay report its counts; an empty provider (the default) reads 0 for both.
  static void SetCountsProvider(CountsProvider provider);

  // Builds the overlay when the program runs with --debug.
  void Awake() override;
  // Writes the live values.
  void Update() override;

  // The overlay's canvas, or null when nothing was made.
  KTDebuggerCanvas* canvas() const { return canvas_.get(); }

 private:
  void Build();

  engine::Handle<KTDebuggerCanvas> canvas_;
};

}  // namespace Vandrel::Utility::Debugger
