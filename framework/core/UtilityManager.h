#pragma once

// Placeholder manager; its Initialize does nothing and nothing calls it.
class UtilityManager {
 public:
  void Initialize() {}
};
