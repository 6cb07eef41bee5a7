/*
 * Gathers the set-up components of the loaded scenes, sorts them by priority and calls each one's
 * OnSceneLoadComplete in turn. The sorted list stays in the static SceneMonos until the next
 * set-up replaces it, and SetUpOrder reads it back.
 */
#include "framework/levels/KTMonoBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Vandrel::Managers::Game {

void KTMonoBehaviour::Initialize() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  std::vector<KTMonoBehaviour*> found = world->FindObjectsOfType<KTMonoBehaviour>(true);
  KTMonoComparetor comparer;
  // The sort must be stable for equal priorities to keep the order in which they were found.
  std::stable_sort(found.begin(), found.end(),
                   [&](const auto* x, const auto* y) { return comparer.Compare(x, y) < 0; });
  SceneMonos.assign(found.begin(), found.end());
  for (size_t i = 0; i < SceneMonos.size(); ++i) {
    KTMonoBehaviour* component = SceneMonos[i].get();
    if (!component) continue;  // destroyed by an earlier component's set-up
    if (LoggingOn) {
      engine::Debug::Log("Initializing :... " + component->name() + " (" + component->type().name +
                         ")-Priority:" + std::to_string(component->priorityLevel));
    }
    component->OnSceneLoadComplete();
  }
}

std::vector<KTMonoBehaviour*> KTMonoBehaviour::SetUpOrder() {
  std::vector<KTMonoBehaviour*> order;
  for (const auto& handle : SceneMonos) {
    // Components destroyed since the set-up are skipped, so the result can be shorter than the
    // stored list.
    if (handle) order.push_back(handle.get());
  }
  return order;
}

}  // namespace Vandrel::Managers::Game
