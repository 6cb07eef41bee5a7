#pragma once

#include "framework/services/ScriptableVariable.h"

// A remote switch.
class BoolVariable : public ScriptableVariable {
 public:
  // Nothing to fetch: the authored value stays.
  void GetFromRemote() override {}
  bool value = false;
};
