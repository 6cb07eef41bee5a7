#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace Vandrel::Extensions {

// Component helpers.
struct ComponentExtension {
  // Every T of the object and its descendants (the engine's search, inactive ones
  // skipped) minus the first entry of that search; with no T at all the call is refused
  // with a log line and gives an empty list.
  template <class T>
  static std::vector<T*> GetComponentsInChildrensWithoutParent(const engine::Component* component) {
    std::vector<T*> found = component->gameObject()->template GetComponentsInChildren<T>();
    if (found.empty()) {
      engine::Debug::Log("GetComponentsInChildrensWithoutParent: no component of the type under " +
                         component->name());
      return {};
    }
    found.erase(found.begin());
    return found;
  }
};

}  // namespace Vandrel::Extensions
