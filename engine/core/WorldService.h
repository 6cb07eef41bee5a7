#pragma once

namespace engine {

// State an engine module keeps per world (the physics world, the tween list, ...).
// Made on first use by World::Service<T>(), which calls T(World&); freed after the
// world's objects.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

}  // namespace engine
