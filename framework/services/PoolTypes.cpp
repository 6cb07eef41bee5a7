/*
 * Describes the pooling and reward-effect types to the engine's type registry. RegisterPoolTypes
 * is the way in: it registers the pool types, then the effects, and last adds two fields to the
 * hub's type. The registered names are plain strings, separate from the C++ identifiers, so
 * renaming a member in code does not rename its field here.
 */
#include "framework/services/PoolTypes.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "framework/core/MainManager.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/PoolElement.h"
#include "framework/services/PoolingManager.h"
#include "framework/ui/CurrencyDropElementController.h"
#include "framework/ui/CurrencyDropText.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

void RegisterPools() {
  auto ids = RegisterEnum<PoolID>("PoolID");
  // The position in the table becomes the enum value, so index 3 registers "Agnry" as PoolID 3. A
  // name out of order in kPoolIdNames would be tied to the wrong pool.
  for (size_t i = 0; i < kPoolIdNames.size(); ++i) {
    ids.Value(std::string(kPoolIdNames[i]), static_cast<PoolID>(i));
  }
  // A plain value type, so it is registered without a base, unlike the asset and the components
  // below.
  RegisterType<Pool::PoolObject>("PoolObject", "Vandrel.Managers.Pool.PoolObject")
      .Field("objectPrefab", &Pool::PoolObject::objectPrefab)
      .Field("poolName", &Pool::PoolObject::poolName)
      .Field("objectCount", &Pool::PoolObject::objectCount)
      .Field("goBackOnDisable", &Pool::PoolObject::goBackOnDisable);
  RegisterType<Pool::ScriptablePooling, engine::Asset>("ScriptablePooling",
                                                       "Vandrel.Managers.Pool.ScriptablePooling")
      .Field("poolObjects", &Pool::ScriptablePooling::poolObjects);
  // The element's own fields are left out, because a pool fills them in through Join.
  RegisterType<Pool::PoolElement, engine::Component>("PoolElement",
                                                     "Vandrel.Managers.Pool.PoolElement")
      .Method("Deactivator", &Pool::PoolElement::Deactivator)
      .Method("GoBackToPool", &Pool::PoolElement::GoBackToPool);
  // The lambda returns nothing, so any result of GetTestGameObject is dropped.
  RegisterType<PoolingManager, engine::Component>("PoolingManager",
                                                  "Vandrel.Managers.PoolingManager")
      .Field("poolingData", &PoolingManager::poolingData)
      .Field("poolParent", &PoolingManager::poolParent)
      .Field("testPoolId", &PoolingManager::testPoolId)
      .Call("GetTestGameObject", [](PoolingManager& pools) { pools.GetTestGameObject(); });
}

void RegisterRewardEffects() {
  // Listed by hand, as this enum has no name table to loop over; a new kind needs its own line
  // here.
  RegisterEnum<::CurrencyDropElement>("CurrencyDropElement")
      .Value("Dollar", ::CurrencyDropElement::Dollar)
      .Value("Diamond", ::CurrencyDropElement::Diamond)
      .Value("Coin", ::CurrencyDropElement::Coin);
  // Registered in its own right and not just as a base, since FlyCurrency adds a plain
  // RewardEffect to an icon that has none.
  RegisterType<RewardEffect, engine::Component>("RewardEffect", "Vandrel.Managers.RewardEffect");
  RegisterType<CurrencyDropText, RewardEffect>("CurrencyDropText",
                                               "Vandrel.Managers.CurrencyDropText")
      .Field("TargetText", &CurrencyDropText::TargetText);
  RegisterType<CurrencyDropElementController, RewardEffect>(
      "CurrencyDropElementController", "Vandrel.Managers.CurrencyDropElementController")
      .Field("dropElements", &CurrencyDropElementController::dropElements);
  // No fields are registered: counterLookup, the one public data member, is a function the HUD
  // sets at run time.
  RegisterType<CurrencyDropManager, engine::Component>("CurrencyDropManager",
                                                       "Vandrel.Managers.CurrencyDropManager");
}

// The hub's references to the two managers, added to its registered fields.
void RegisterHubFields() {
  // Extends the type that MainManager already has instead of registering it a second time.
  engine::TypeBuilder<MainManager>(engine::TypeOf<MainManager>())
      .Field("poolingManager", &MainManager::poolingManager)
      .Field("currencyDropManager", &MainManager::currencyDropManager);
}

}  // namespace

void RegisterPoolTypes() {
  RegisterPools();
  RegisterRewardEffects();
  RegisterHubFields();
}

}  // namespace Vandrel
