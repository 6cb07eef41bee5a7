#pragma once

namespace Vandrel {

// Registers the services for content: the wallet (Currency, CurrencyManager), the upgrade
// items, the declared saved preferences (PlayerPrefsManager and its three records), the
// settings, the audio manager with its AudioID enum and sound records, the object pools
// (PoolID, the declarations, PoolElement, PoolingManager), the CurrencyDropElement kinds and
// CurrencyDropManager, the asset registry with its keyed entries, the scriptable variables
// and RemoteConfigGetter. Registering again replaces the earlier descriptions.
void RegisterServicesTypes();

}  // namespace Vandrel
