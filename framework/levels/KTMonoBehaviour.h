#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Vandrel::Managers::Game {

// Base of components that set themselves up after every level load: the static
// Initialize calls OnSceneLoadComplete on every instance in all loaded scenes (inactive
// objects included) in ascending priorityLevel; equal priorities keep discovery order.
class KTMonoBehaviour : public engine::Component {
 public:
  // Each subclass's set-up after a level load.
  virtual void OnSceneLoadComplete() = 0;

  // The scene-load set-up; called by GameManager when a level has loaded.
  static void Initialize();
  // Turns the "Initializing :... " log of each set-up on or off.
  static void setLog(bool logOn) { LoggingOn = logOn; }
  // The components of the last set-up, in the order they were set up.
  static std::vector<KTMonoBehaviour*> SetUpOrder();

  int priorityLevel = 0;

 private:
  static inline std::vector<engine::Handle<KTMonoBehaviour>> SceneMonos;
  static inline bool LoggingOn = false;
};

// Orders set-up components by ascending priorityLevel.
struct KTMonoComparetor {
  int Compare(const KTMonoBehaviour* x, const KTMonoBehaviour* y) const {
    if (x->priorityLevel > y->priorityLevel) return 1;
    if (x->priorityLevel < y->priorityLevel) return -1;
    return 0;
  }
};

}  // namespace Vandrel::Managers::Game
