// Speed of filling the object pools at start-up: one pool of n instances of the game's own
// coin effect template, from PoolingManager::Initialize to n queued objects. The time per
// object stays the same as n grows (filling is linear); the bound on a declared count
// (PoolingManager::kMaxObjectCount) keeps the worst start-up a content file can ask for short.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "framework/core/MainManager.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/ScriptablePooling.h"
#include "gameplay/GameTypes.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::PoolingManager;
using Vandrel::Managers::Pool::PoolObject;
using Vandrel::Managers::Pool::ScriptablePooling;

void BM_FillPool(benchmark::State& state) {
  RegisterGameTypes();
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  engine::PlayerPrefs::Uninstall();
  engine::Debug::SetStderr(false);  // the hub has no bus here, which start-up logs
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    ScriptablePooling pooling;
    PoolObject declaration;
    declaration.objectPrefab =
        engine::Assets::Load<engine::Prefab>("templates/effects/Currency.template.json");
    declaration.poolName = "Currency";
    declaration.objectCount = count;
    declaration.goBackOnDisable = true;
    pooling.poolObjects.push_back(declaration);
    engine::GameObject* managers = world->CreateObject("Managers");
    managers->AddComponent<MainManager>();
    auto* pools = managers->AddComponent<PoolingManager>();
    pools->poolingData = &pooling;
    pools->poolParent = world->CreateObject("Pools");
    state.ResumeTiming();
    pools->Initialize();
    state.PauseTiming();
    if (pools->QueuedCount(PoolID::Currency) != count) state.SkipWithError("the pool is short");
    world.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_FillPool)
    ->RangeMultiplier(10)
    ->Range(10, PoolingManager::kMaxObjectCount)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
