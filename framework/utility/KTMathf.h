#pragma once

#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Vandrel::Utility {

// Small maths helpers of the framework.
struct KTMathf {
  // Maps `currentValue` from x1..y1 onto x2..y2, clamped to the target range; an empty
  // source range gives x2.
  static float Remap(float currentValue, float x1, float y1, float x2, float y2);

  // The component whose object is nearest to `position`; ties keep the earliest. An empty
  // list is refused with a log line and gives nullptr.
  template <class T>
  static T* FindClosest(const engine::Vector3& position, const std::vector<T*>& objects) {
    if (objects.empty()) {
      engine::Debug::Log("KTMathf.FindClosest: the list is empty");
      return nullptr;
    }
    T* best = objects[0];
    float bestDistance = engine::Vector3::Distance(best->transform()->position(), position);
    for (size_t i = 1; i < objects.size(); ++i) {
      float distance = engine::Vector3::Distance(objects[i]->transform()->position(), position);
      if (distance < bestDistance) {
        best = objects[i];
        bestDistance = distance;
      }
    }
    return best;
  }
};

}  // namespace Vandrel::Utility
