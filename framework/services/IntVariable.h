#pragma once

#include <cstdint>

#include "framework/services/ScriptableVariable.h"

// A remote whole number.
class IntVariable : public ScriptableVariable {
 public:
  // Nothing to fetch: the authored value stays.
  void GetFromRemote() override {}
  std::int32_t value = 0;
};
