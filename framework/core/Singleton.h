#pragma once

#include <mutex>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

// A component singleton that only searches: Instance is the T found in the loaded scenes,
// or nothing. No class of the game derives from it.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> guard(_lock);
    if (!_instance) {
      engine::World* world = engine::World::Current();
      if (world) _instance = world->FindObjectOfType<T>();
    }
    return _instance.get();
  }

 private:
  static inline std::mutex _lock;
  static inline engine::Handle<T> _instance;
};
