#pragma once

namespace Vandrel::Utility {

// Placeholder for remotely configured values; the hub makes one and nothing uses it.
class RemoteConfigManager {};

}  // namespace Vandrel::Utility
