#pragma once

namespace Vandrel {

// Registers the framework's components, data assets, records and enums with the content
// loader (after the engine's own types), so the manager scene, the loader scene and the
// level content can wire them. Later calls do nothing.
class FrameworkTypes {
 public:
  static void Register();
};

}  // namespace Vandrel
