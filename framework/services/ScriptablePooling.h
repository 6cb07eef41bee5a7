#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "framework/services/PoolObject.h"

namespace Vandrel::Managers::Pool {

// The pool declarations: the one at index i serves the pool whose PoolID value is i, so the
// list is authored in PoolID order.
class ScriptablePooling : public engine::Asset {
 public:
  std::vector<PoolObject> poolObjects;
};

}  // namespace Vandrel::Managers::Pool
