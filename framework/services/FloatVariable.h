#pragma once

#include "framework/services/ScriptableVariable.h"

// A remote real number.
class FloatVariable : public ScriptableVariable {
 public:
  // Nothing to fetch: the authored value stays.
  void GetFromRemote() override {}
  float value = 0;
};
