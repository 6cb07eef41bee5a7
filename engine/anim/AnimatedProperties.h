#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"

namespace engine {

// The registry of properties animation clips may drive, by owner type name and property
// name. Built in: Transform "localPosition", "localRotation" (Euler degrees) and "localScale"
// (channels x, y, z) and GameObject "active" (on from 0.5). Other modules add theirs, for
// example the UI's "CanvasGroup" "alpha" and "Image" "color" (channels r, g, b, a).
class AnimatedProperties {
 public:
  // Adds (or replaces) a property owned by components of type T (or the GameObject itself),
  // with at most four channels read and written through get and set.
  template <class T>
  static void Register(std::string typeName, std::string property,
                       std::vector<std::string> channels, std::function<void(T&, float*)> get,
                       std::function<void(T&, const float*)> set);

  // The property with this owner type and name, or nullptr.
  static const AnimatedProperty* Find(std::string_view typeName, std::string_view property);
  // The property a curve binding names ("localPosition.x", "color.a", "alpha") and the index
  // of its channel, or nullptr when there is none.
  static const AnimatedProperty* Resolve(std::string_view typeName, std::string_view path,
                                         int* channel);

 private:
  static void Add(AnimatedProperty property);
};

template <class T>
void AnimatedProperties::Register(std::string typeName, std::string property,
                                  std::vector<std::string> channels,
                                  std::function<void(T&, float*)> get,
                                  std::function<void(T&, const float*)> set) {
  AnimatedProperty entry;
  entry.typeName = std::move(typeName);
  entry.name = std::move(property);
  entry.channels = std::move(channels);
  entry.find = [](GameObject& object) -> Object* {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else {
      return object.GetComponent<T>();
    }
  };
  entry.get = [get = std::move(get)](Object& owner, float* out) {
    get(static_cast<T&>(owner), out);
  };
  entry.set = [set = std::move(set)](Object& owner, const float* in) {
    set(static_cast<T&>(owner), in);
  };
  Add(std::move(entry));
}

}  // namespace engine
