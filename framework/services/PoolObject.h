#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Prefab.h"

namespace Vandrel::Managers::Pool {

// One pool's declaration: the template of its objects, the name of its PoolID member, how
// many objects start-up makes, and whether its objects come back when they are deactivated.
class PoolObject {
 public:
  // Kept for the authoring tools; it has no effect.
  void OnPrefabSet() {}

  engine::Handle<engine::Prefab> objectPrefab;  // its root carries a PoolElement
  std::string poolName;                         // equal to the PoolID member's name
  std::int32_t objectCount = 0;
  bool goBackOnDisable = false;
};

}  // namespace Vandrel::Managers::Pool
