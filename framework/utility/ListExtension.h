#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace Vandrel::Extensions {

// In-place list helpers.
struct ListExtension {
  // Removes the first occurrence of `objToRemove` (nothing if absent) and returns it.
  template <class T>
  static T KT_Remove(std::vector<T>& list, const T& objToRemove) {
    auto found = std::find(list.begin(), list.end(), objToRemove);
    if (found != list.end()) list.erase(found);
    return objToRemove;
  }

  // Unbiased Fisher-Yates shuffle from the end, drawing from the engine's shared random
  // generator; returns the same list.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = engine::Random::Range(0, n);
      --n;
      std::swap(list[n], list[k]);
    }
    return list;
  }

  // Exchanges two elements; a position outside the list is refused with a log line.
  template <class T>
  static void Swap(std::vector<T>& list, int indexA, int indexB) {
    int size = static_cast<int>(list.size());
    if (indexA < 0 || indexB < 0 || indexA >= size || indexB >= size) {
      engine::Debug::Log("ListExtension.Swap: index " + std::to_string(indexA) + " or " +
                         std::to_string(indexB) + " is outside a list of " + std::to_string(size));
      return;
    }
    std::swap(list[indexA], list[indexB]);
  }
};

}  // namespace Vandrel::Extensions
