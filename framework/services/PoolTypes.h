#pragma once

namespace Vandrel {

// Registers the object pools and the currency reward effects for content: PoolID, the pool
// declarations and their asset, PoolElement, PoolingManager, the reward effects'
// components, the CurrencyDropElement kinds and the hub's poolingManager and
// currencyDropManager fields (so it runs after the hub's own registration).
void RegisterPoolTypes();

}  // namespace Vandrel
