#pragma once

namespace engine {

// Whether the program runs with --debug: debug keys, the debug overlay and the debug
// drawing exist only then. Off by default, so tests and players never see them.
class DebugMode {
 public:
  static bool On();
  static void Set(bool on);
};

}  // namespace engine
