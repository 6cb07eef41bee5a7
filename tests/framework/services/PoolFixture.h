#pragma once

#include <memory>
#include <string>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "gameplay/GameTypes.h"
#include "framework/services/PoolElement.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/ScriptablePooling.h"

namespace Vandrel::Testing {

// A hub with a bus, a wallet and a pooling manager whose pools live under "Pools"; the
// declarations are added by each test (or loaded from content) before Start.
class PoolFixture : public HubFixture {
 protected:
  explicit PoolFixture(const std::string& root = std::string(FERRYPORT_TEST_FIXTURES) + "/pools") {
    RegisterGameTypes();
    engine::Content::SetRoot(root);
    engine::Debug::SetStderr(false);
    data = std::make_unique<Managers::Pool::ScriptablePooling>();
    parent = world.CreateObject("Pools");
    pools = hub->gameObject()->AddComponent<Managers::PoolingManager>();
    pools->poolingData = data.get();
    pools->poolParent = parent;
    hub->poolingManager = pools;
  }
  ~PoolFixture() override {
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Debug::SetStderr(true);
  }

  // Appends a declaration of a fixture template.
  void Declare(const std::string& poolName, int count, bool goBack = true,
               const std::string& templateName = "Dot") {
    Managers::Pool::PoolObject declaration;
    declaration.objectPrefab =
        engine::Assets::Load<engine::Prefab>("templates/" + templateName + ".template.json");
    declaration.poolName = poolName;
    declaration.objectCount = count;
    declaration.goBackOnDisable = goBack;
    data->poolObjects.push_back(declaration);
  }
  // Runs the hub's start-up: the bus, the wallet's handlers, the pools.
  void Start() { hub->Initialize(); }
  // Pooled objects under the pool parent, at any depth.
  int PooledUnderParent() const {
    return static_cast<int>(
        parent->GetComponentsInChildren<Managers::Pool::PoolElement>(true).size());
  }

  std::unique_ptr<Managers::Pool::ScriptablePooling> data;
  engine::GameObject* parent = nullptr;
  Managers::PoolingManager* pools = nullptr;
};

}  // namespace Vandrel::Testing
